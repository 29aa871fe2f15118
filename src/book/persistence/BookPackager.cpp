/*
 * Makes temporary picture files the packager owns until it is destroyed, and files each under
 * AddFile with its own path as key.
 */
#include "book/persistence/BookPackager.h"

BookPackager::BookPackager(const wxString& creatorName, const wxString& creatorVersion)
    : m_creatorName(creatorName), m_creatorVersion(creatorVersion)
{
}

BookPackager::~BookPackager() = default;

wxString BookPackager::CreateTempFile(wxString& path, bool background)
{
    m_tempFiles.push_back(std::make_unique<TempFile>(wxS("lvi")));
    path = m_tempFiles.back()->GetPath();
    return AddFile(path, path, background);
}
