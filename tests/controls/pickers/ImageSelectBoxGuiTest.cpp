/*
 * Window tests of the file-system image picker, each driving a DefaultImageSelectBox that SetUp
 * builds on the picker test frame. Command sends an event straight through the box's own handler
 * and then handles pending events, so folder notices posted by the box have arrived before the
 * checks. The frame's handler appends each announced folder to m_notices, and the tests compare
 * that list to see which changes were announced. TearDown makes the "gesperrt" folder readable
 * again before the base teardown runs.
 */
#include "PickerTestShell.h"

#include "controls/CustomButton2.h"
#include "controls/ProgramEvents.h"
#include "controls/pickers/CreateImageSelectBox.h"
#include "controls/pickers/DefaultImageSelectBox.h"
#include "support/windows/WindowEvents.h"

#include <wx/choice.h>
#include <wx/filefn.h>

#include <sys/stat.h>
#include <utime.h>
#include <vector>

namespace {
std::vector<wxString> ChoiceEntries(const wxChoice& choice)
{
    std::vector<wxString> entries;
    for (unsigned i = 0; i < choice.GetCount(); ++i)
        entries.push_back(choice.GetString(i));
    return entries;
}

// Keeps only the last path component of each row, so expected lists do not depend on where the
// temporary folder lies.
std::vector<wxString> RowNames(const ImageListBox& list)
{
    std::vector<wxString> names;
    for (size_t i = 0; i < list.GetItemCount(); ++i)
        names.push_back(wxFileName(list.GetItemName(static_cast<int>(i))).GetFullName());
    return names;
}
} // namespace

class ImageSelectBoxGuiTest : public PickerTestOn<>
{
protected:
    void SetUp() override
    {
        PickerTestOn::SetUp();
        // The notice's event object is the box that posted it, and its folder is read when the
        // notice is handled, after the change took place.
        m_frame->Bind(ImageFolderChangedEvent, [this](wxCommandEvent& event) {
            m_notices.push_back(static_cast<ImageSelectBox*>(event.GetEventObject())->GetFolder());
        });
        // The box is a child of the frame, so its command notices rise to the handler bound above.
        m_box = new DefaultImageSelectBox(m_style.get(), m_frame, 6517);
    }

    void TearDown() override
    {
        // Only the folder-listing test makes "gesperrt" unreadable; in the other tests the path
        // does not exist, chmod fails and nothing changes.
        chmod(m_folder.Path("gesperrt").fn_str(), 0700);
        PickerTestOn::TearDown();
    }

    wxString Folder(const wxString& relative)
    {
        const wxString path = m_folder.Path(relative);
        // wxPATH_MKDIR_FULL creates every missing parent, so "Users/rudi/Bilder" makes three
        // levels in one call.
        EXPECT_TRUE(wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) << path;
        return path;
    }

    // Processes the event synchronously, as a click or a choice would, with the choice index
    // carried as the event's int. The folder notices the box posts are then delivered by
    // HandlePendingEvents.
    void Command(wxEventType type, int id, int selection = 0)
    {
        wxCommandEvent event(type, id);
        event.SetInt(selection);
        event.SetEventObject(m_box);
        m_box->GetEventHandler()->ProcessEvent(event);
        HandlePendingEvents();
    }

    DefaultImageSelectBox* m_box = nullptr;
    std::vector<wxString> m_notices;
};

TEST_F(ImageSelectBoxGuiTest, ChoiceHoldsTheRootAndOneEntryPerFolder)
{
    const wxString deep = Folder("Users/rudi/Bilder");
    m_box->SetFolder(deep);
    EXPECT_EQ(m_box->GetFolder(), deep);
    // The choice holds "/" and then one entry per directory, so the deepest level's index equals
    // the directory count: for /tmp/t/Users/rudi/Bilder that is 5 directories, 6 entries and
    // selection 5.
    std::vector<wxString> expected = {"/"};
    const wxArrayString dirs = wxFileName::DirName(deep).GetDirs();
    expected.insert(expected.end(), dirs.begin(), dirs.end());
    EXPECT_EQ(ChoiceEntries(*m_box->GetChoice()), expected);
    EXPECT_EQ(m_box->GetChoice()->GetSelection(), static_cast<int>(dirs.size()));
    EXPECT_TRUE(m_notices.empty()) << "a folder set by the program is not announced";

    // The up button goes to the parent, the choice to the chosen level; each
    // posts one notice with the new folder.
    Command(wxEVT_BUTTON, ImageSelectBox::kUpId);
    EXPECT_EQ(m_box->GetFolder(), m_folder.Path("Users/rudi"));
    // With "/" at index 0, index dirs.size() is Bilder, dirs.size() - 1 is rudi and dirs.size() -
    // 2 is Users.
    Command(wxEVT_CHOICE, ImageSelectBox::kChoiceId, static_cast<int>(dirs.size()) - 2);
    EXPECT_EQ(m_box->GetFolder(), m_folder.Path("Users"));
    EXPECT_EQ(m_notices, (std::vector<wxString>{m_folder.Path("Users/rudi"), m_folder.Path("Users")}));
}

TEST_F(ImageSelectBoxGuiTest, RootHasNoUpperLevelAndMissingFoldersAreRefused)
{
    m_box->SetFolder("/");
    EXPECT_EQ(m_box->GetFolder(), "/");
    EXPECT_EQ(ChoiceEntries(*m_box->GetChoice()), std::vector<wxString>{"/"});
    // At the root the up button changes nothing and posts no notice.
    Command(wxEVT_BUTTON, ImageSelectBox::kUpId);
    EXPECT_EQ(m_box->GetFolder(), "/");
    EXPECT_TRUE(m_notices.empty());

    m_box->SetFolder(m_folder.GetPath());
    const size_t rows = m_box->GetList()->GetItemCount();
    // A missing folder, an empty string and a plain file are each refused, leaving the folder and
    // its rows as they were. The file is written before every call, so it already exists when its
    // own turn comes.
    for (const wxString& missing : {m_folder.Path("fehlt"), wxString(), m_folder.Path("datei.txt")}) {
        PictureFixtures::WriteBytes(m_folder.Path("datei.txt"), "x");
        m_box->SetFolder(missing);
        EXPECT_EQ(m_box->GetFolder(), m_folder.GetPath()) << missing;
    }
    EXPECT_EQ(m_box->GetList()->GetItemCount(), rows);
}

// Folders are outside input: odd names, hidden and unreadable entries and
// broken pictures are listed as far as they can be read.
TEST_F(ImageSelectBoxGuiTest, ListsSubfoldersAndPictureFilesOnly)
{
    Folder("Zweig");
    Folder("apfel");
    Folder(".versteckt");
    Folder("gesperrt");
    Photo("photo.JPG");
    Photo("img10.jpg");
    Photo("img2.png");
    Photo(wxString::FromUTF8("Grüße $(rm -rf) ;'.jpeg"));
    PictureFixtures::WriteBytes(m_folder.Path("notes.txt"), "kein Bild");
    PictureFixtures::WriteBytes(m_folder.Path("kaputt.tif"), "kein Bild");
    PictureFixtures::WriteBytes(m_folder.Path(".hidden.jpg"), "kein Bild");
    // Mode 0 leaves "gesperrt" listed as a folder but makes its contents unreadable.
    chmod(m_folder.Path("gesperrt").fn_str(), 0);

    m_box->SetFolder(m_folder.GetPath());
    ImageListBox& list = *m_box->GetList();
    // Folders come first, ignoring letter case, followed by pictures in natural order, so img2
    // precedes img10. Hidden entries and notes.txt are left out, while kaputt.tif is listed by its
    // extension although it holds no picture.
    EXPECT_EQ(RowNames(list), (std::vector<wxString>{"apfel", "gesperrt", "Zweig",
                                                     wxString::FromUTF8("Grüße $(rm -rf) ;'.jpeg"), "img2.png",
                                                     "img10.jpg", "kaputt.tif", "photo.JPG"}));
    // A folder row counts as a file item; row 3 is the first picture.
    EXPECT_TRUE(list.IsFileItem(2));
    EXPECT_TRUE(list.IsImageItem(3));
    // Invalidates every row and forces the paint, so the drawing code meets the odd name and the
    // undecodable file.
    for (size_t row = 0; row < list.GetItemCount(); ++row)
        list.RefreshRow(row);
    m_frame->Update();

    // A folder that cannot be read lists nothing; one that vanished too.
    list.SetSelection(1);
    // Row 1 is "gesperrt"; a double click opens it.
    Command(wxEVT_LISTBOX_DCLICK, ImageSelectBox::kListId);
    EXPECT_EQ(m_box->GetFolder(), m_folder.Path("gesperrt"));
    EXPECT_EQ(list.GetItemCount(), 0u);
    m_box->SetFolder(m_folder.Path("apfel"));
    // The current folder vanishes before it is read again.
    ASSERT_TRUE(wxRmdir(m_folder.Path("apfel")));
    // Going up to the current level rereads it and announces it, as every
    // change through the choice does.
    m_box->GoUp(static_cast<int>(m_box->GetChoice()->GetCount()) - 1);
    HandlePendingEvents();
    EXPECT_EQ(list.GetItemCount(), 0u);
    // SetFolder to "apfel" is absent: only the double click and GoUp were announced.
    EXPECT_EQ(m_notices, (std::vector<wxString>{m_folder.Path("gesperrt"), m_folder.Path("apfel")}));
}

TEST_F(ImageSelectBoxGuiTest, SortButtonsToggleBetweenNameAndDate)
{
    const struct {
        const char* name;
        time_t time;
    } photos[] = {{"b.jpg", 1500000000}, {"a.jpg", 1600000000}, {"c.jpg", 1400000000}};
    for (const auto& photo : photos) {
        const utimbuf times{photo.time, photo.time};
        ASSERT_EQ(utime(Photo(photo.name).fn_str(), &times), 0);
    }
    m_box->SetFolder(m_folder.GetPath());
    auto* byName = static_cast<CustomButton2*>(m_box->FindWindow(ImageSelectBox::kSortByNameId));
    auto* byDate = static_cast<CustomButton2*>(m_box->FindWindow(ImageSelectBox::kSortByDateId));
    EXPECT_TRUE(byName->IsSelected());
    EXPECT_FALSE(byDate->IsSelected());
    EXPECT_EQ(RowNames(*m_box->GetList()), (std::vector<wxString>{"a.jpg", "b.jpg", "c.jpg"}));

    Command(wxEVT_BUTTON, ImageSelectBox::kSortByDateId);
    EXPECT_TRUE(m_box->IsSortedByDate());
    EXPECT_TRUE(byDate->IsSelected());
    EXPECT_FALSE(byName->IsSelected());
    EXPECT_EQ(RowNames(*m_box->GetList()), (std::vector<wxString>{"c.jpg", "b.jpg", "a.jpg"}));
    // The order chosen holds after a folder change.
    m_box->SetFolder(m_folder.GetPath());
    EXPECT_EQ(RowNames(*m_box->GetList()), (std::vector<wxString>{"c.jpg", "b.jpg", "a.jpg"}));

    Command(wxEVT_BUTTON, ImageSelectBox::kSortByNameId);
    EXPECT_EQ(RowNames(*m_box->GetList()), (std::vector<wxString>{"a.jpg", "b.jpg", "c.jpg"}));
}

TEST_F(ImageSelectBoxGuiTest, FactoryMakesTheFileSystemBrowserInTheWorkingFolder)
{
    ImageSelectBox* box = CreateImageSelectBox(m_style.get(), m_frame, 6518);
    EXPECT_TRUE(dynamic_cast<DefaultImageSelectBox*>(box));
    EXPECT_EQ(box->GetName(), "ImageSelectBox");
    EXPECT_EQ(box->GetId(), 6518);
    // DirName and then GetPath give the working folder without a trailing separator.
    EXPECT_EQ(box->GetFolder(), wxFileName::DirName(wxGetCwd()).GetPath());
    EXPECT_EQ(box->GetList()->GetDisplayFlags(), ImageListBox::kTooltipPixelSize);
    EXPECT_EQ(box->GetList()->GetDragKind(), 2);
}
