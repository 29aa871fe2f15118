// How orders leave the program: a heading and a description for the transfer
// page and up to one method of each kind. The record owns its methods.
#pragma once

#include "catalogue/ExportMethodKind.h"

#include <wx/string.h>

#include <memory>

class ExportMethod;

class ExportOptions
{
public:
    ExportOptions();
    ~ExportOptions();
    ExportOptions(const ExportOptions&) = delete;
    ExportOptions& operator=(const ExportOptions&) = delete;

    const wxString& GetHeading() const { return m_heading; }
    void SetHeading(const wxString& heading) { m_heading = heading; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }

    // Stores the method in its kind's slot, deleting the method there before.
    void SetMethod(ExportMethodKind kind, ExportMethod* method);
    // The method of that kind, or null.
    ExportMethod* GetMethod(ExportMethodKind kind) const;
    // How many of the three slots hold a method.
    long GetMethodCount() const;

private:
    wxString m_heading;
    wxString m_description;
    std::unique_ptr<ExportMethod> m_methods[kExportMethodKindCount];
};
