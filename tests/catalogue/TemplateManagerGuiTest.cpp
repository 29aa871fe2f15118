/*
 * Checks how the template manager turns preview pictures into bitmaps. Each fixture writes a
 * remote index with one package, reloads a manager over a temporary folder and keeps that
 * package's folder. Tests then copy demo pictures into that folder under the file names the index
 * gives as previews. Once a picture has been decoded, later calls must return the same bitmap
 * pointer, even after its file is removed and the manager reloaded. A missing or undecodable file
 * yields null, and the next call reads the file again.
 */
#include "TemplateIndexHelpers.h"

#include "catalogue/TemplateImage.h"
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplatePackage.h"
#include "support/TempDir.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <string>

namespace {
// Written only as the remote index, the second path given to the manager; both hashes are empty
// and neither object has a size attribute.
const char kIndex[] = "<Packages><Package name=\"urlaub\" displayName=\"Urlaub\" baseURL=\"u\" lastMod=\"1\">"
                      "<Background name=\"sand.jpg\" displayName=\"Sand\" previewImage=\"sand-vorschau.jpg\" "
                      "hash=\"\" layout=\"A4-hoch\"/>"
                      "<Image name=\"muschel.png\" displayName=\"Muschel\" previewImage=\"muschel-vorschau.png\" "
                      "hash=\"\"/></Package></Packages>";

class TemplatePreviewGuiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(WriteText(m_folder.Path("lorvanta-tcache.xml"), kIndex));
        m_manager = std::make_unique<TemplateManager>(m_folder.Path("lorvanta-templates.xml"),
                                                      m_folder.Path("lorvanta-tcache.xml"),
                                                      m_folder.Path("Lorvanta-Vorlagen"));
        m_manager->Reload();
        // The folder comes from the manager's own path builder, so the copied pictures land where
        // PreviewBitmap looks; it ends with a separator, which is why file names are appended
        // directly.
        m_packageFolder = m_manager->PackageDirectory(*m_manager->FindPackage("urlaub"));
    }

    const TemplateObject& Object(const wxString& name) const
    {
        return *m_manager->FindPackage("urlaub")->FindObject(name);
    }

    void InstallDemoPicture(const wxString& demoFile, const wxString& name)
    {
        // The copy takes a chosen target name, so one demo picture can serve as another object's
        // preview, as the shell picture does below.
        ASSERT_TRUE(wxCopyFile(SourcePath("data/demo/templates/" + demoFile), m_packageFolder + name));
    }

    TempDir m_folder;
    std::unique_ptr<TemplateManager> m_manager;
    wxString m_packageFolder;
};
}

TEST_F(TemplatePreviewGuiTest, LoadsAPreviewOnceAndKeepsItAcrossReloads)
{
    InstallDemoPicture("urlaub/sand-vorschau.jpg", "sand-vorschau.jpg");
    InstallDemoPicture("urlaub/muschel.png", "muschel-vorschau.png");
    wxBitmap* sand = m_manager->PreviewBitmap(Object("sand.jpg"));
    ASSERT_TRUE(sand && sand->IsOk());
    // Each bitmap has the size of its own demo file, 100 by 141 for the sand preview and 160 by
    // 160 for the shell, so a mix-up between the two would show.
    EXPECT_EQ(sand->GetSize(), wxSize(100, 141));
    wxBitmap* shell = m_manager->PreviewBitmap(Object("muschel.png"));
    ASSERT_TRUE(shell && shell->IsOk());
    EXPECT_EQ(shell->GetSize(), wxSize(160, 160));

    // Served from the cache: even a removed file does not matter any more.
    ASSERT_TRUE(wxRemoveFile(m_packageFolder + "sand-vorschau.jpg"));
    // Pointer equality, not pixel equality, proves the cached bitmap itself comes back; the
    // following reload must not drop the cache either.
    EXPECT_EQ(m_manager->PreviewBitmap(Object("sand.jpg")), sand);
    m_manager->Reload();
    EXPECT_EQ(m_manager->PreviewBitmap(Object("sand.jpg")), sand);
}

TEST_F(TemplatePreviewGuiTest, MissingOrUndecodablePreviewIsTriedAgainLater)
{
    // No preview file exists yet; the loop then checks that a failed decode is not remembered as a
    // final answer.
    EXPECT_EQ(m_manager->PreviewBitmap(Object("sand.jpg")), nullptr);
    // An empty file, plain text and ten bytes built with an explicit length, so that the embedded
    // zero byte is kept.
    const std::string garbage[] = {"", "kein Bild", std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10)};
    for (const std::string& bytes : garbage) {
        ASSERT_TRUE(WriteText(m_packageFolder + "sand-vorschau.jpg", bytes));
        EXPECT_EQ(m_manager->PreviewBitmap(Object("sand.jpg")), nullptr);
    }
    // As soon as a real picture takes the same name, the very next call decodes it, which shows
    // none of the earlier nulls were cached.
    InstallDemoPicture("urlaub/sand-vorschau.jpg", "sand-vorschau.jpg");
    wxBitmap* sand = m_manager->PreviewBitmap(Object("sand.jpg"));
    ASSERT_TRUE(sand && sand->IsOk());
    EXPECT_EQ(sand->GetSize(), wxSize(100, 141));
}
