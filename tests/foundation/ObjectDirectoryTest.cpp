/*
 * Checks ObjectDirectory, a program-wide tree of named folders that holds registered objects and
 * is reached through static calls. Each test registers Thing objects under a category named after
 * the test, and the fixture owns those objects. On teardown the fixture takes that category out of
 * the root, and a FolderDeleter walk collects and deletes the folders beneath it. FolderRecorder
 * turns a walk into a bracketed trace, used to check the nesting of folders.
 */
#include "foundation/NamedObject.h"
#include "foundation/ObjectDirectory.h"
#include "foundation/ObjectVisitor.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
class Thing : public NamedObject
{
public:
    explicit Thing(const wxString& name) : NamedObject(name) {}
    // Dynamic class creation needs the default constructor below, which gives an empty name.
    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Thing);
    Thing() : NamedObject("") {}
};
wxIMPLEMENT_DYNAMIC_CLASS(Thing, NamedObject);

// Deletes a folder taken out of the directory with the folders made below it
// (the registered objects belong to the tests).
class FolderDeleter : public ObjectVisitor
{
public:
    // Registered objects are left alone; they belong to the fixture.
    void Visit(const wxString&, wxObject*) override {}
    // Folders are collected as the walk leaves them, so inner ones come before outer ones, and
    // nothing is deleted until the walk has finished.
    void LeaveFolder(const wxString&, ObjectDirectory* folder) override { m_folders.push_back(folder); }
    ~FolderDeleter() override
    {
        // Only folders reached by the walk are deleted here; DeleteFolder deletes the top one
        // itself.
        for (ObjectDirectory* folder : m_folders)
            delete folder;
    }

private:
    std::vector<ObjectDirectory*> m_folders;
};

void DeleteFolder(wxObject* object)
{
    // Whatever Put answered may be null or a plain object; only a folder is deleted.
    ObjectDirectory* folder = dynamic_cast<ObjectDirectory*>(object);
    if (!folder)
        return;
    {
        // Scoped so the collected folders are deleted before the top folder.
        FolderDeleter deleter;
        folder->Walk(deleter);
    }
    delete folder;
}

// Each test works under its own category, removed afterwards, so that the
// program-wide root carries no state from one test into another.
class ObjectDirectoryTest : public testing::Test
{
protected:
    // Storing null under the test's category detaches it from the root, and whatever was stored
    // there goes to DeleteFolder.
    void TearDown() override { DeleteFolder(ObjectDirectory::GetRoot()->Put(Category(), nullptr)); }

    // Objects live until the fixture ends, after TearDown has unregistered them.
    Thing& Make(const char* name)
    {
        // unique_ptr keeps each Thing at a fixed address while the vector grows, so the references
        // Make hands out stay valid.
        m_things.push_back(std::make_unique<Thing>(name));
        return *m_things.back();
    }

    wxString Category() const
    {
        // The test NullObjectRemovesTheEntry, for example, works under
        // "test-NullObjectRemovesTheEntry".
        return wxString("test-") + testing::UnitTest::GetInstance()->current_test_info()->name();
    }

private:
    std::vector<std::unique_ptr<Thing>> m_things;
};

class FolderRecorder : public ObjectVisitor
{
public:
    wxString trace;
    // Trace tokens: "v:name " for an object, "[name " on entering a folder and "name] " on leaving
    // it.
    void Visit(const wxString& name, wxObject*) override { trace += "v:" + name + " "; }
    void EnterFolder(const wxString& name, ObjectDirectory*) override { trace += "[" + name + " "; }
    void LeaveFolder(const wxString& name, ObjectDirectory*) override { trace += name + "] "; }
};
}

TEST_F(ObjectDirectoryTest, ReplacingAnEntryAnswersThePreviousObject)
{
    Thing& a = Make("a");
    Thing& b = Make("b");
    // The first registration answers null because the name was free.
    EXPECT_EQ(ObjectDirectory::Register(Category(), "star", &a), nullptr);
    EXPECT_EQ(ObjectDirectory::Register(Category(), "star", &b), &a);
    EXPECT_EQ(ObjectDirectory::Find(Category(), "star", wxCLASSINFO(Thing)), &b);
}

TEST_F(ObjectDirectoryTest, NullObjectRemovesTheEntry)
{
    Thing& a = Make("a");
    ObjectDirectory::Register(Category(), "x", &a);
    EXPECT_EQ(ObjectDirectory::Register(Category(), "x", nullptr), &a);
    EXPECT_EQ(ObjectDirectory::Find(Category(), "x", wxCLASSINFO(Thing)), nullptr);
    // Removing a name that was never registered answers null.
    EXPECT_EQ(ObjectDirectory::Register(Category(), "never", nullptr), nullptr);
}

TEST_F(ObjectDirectoryTest, RefusesObjectOverFolderAndFolderOverObject)
{
    Thing& inner = Make("inner");
    Thing& intruder = Make("intruder");
    Thing& leaf = Make("leaf");
    ObjectDirectory::RegisterPath(Category() + "/effect/inner", &inner);
    // "effect" already holds a folder, so the object is refused with null and the folder's content
    // stays reachable.
    EXPECT_EQ(ObjectDirectory::Register(Category(), "effect", &intruder), nullptr);
    EXPECT_EQ(ObjectDirectory::FindPath(Category() + "/effect/inner", wxCLASSINFO(Thing)), &inner);

    ObjectDirectory::RegisterPath(Category() + "/a/b", &leaf);
    // "b" holds an object, so it cannot become a folder for "c".
    EXPECT_EQ(ObjectDirectory::RegisterPath(Category() + "/a/b/c", &intruder), nullptr);
    EXPECT_EQ(ObjectDirectory::FindPath(Category() + "/a/b", wxCLASSINFO(Thing)), &leaf);
}

TEST_F(ObjectDirectoryTest, FindChecksClassAndIgnoresFoldersAndEmptyComponents)
{
    Thing& star = Make("star");
    ObjectDirectory::Register(Category(), "star", &star);
    // Leading, doubled and trailing slashes are skipped.
    EXPECT_EQ(ObjectDirectory::FindPath("//" + Category() + "//star/", wxCLASSINFO(Thing)), &star);
    // A class mismatch answers null, and so does a null class info.
    EXPECT_EQ(ObjectDirectory::Find(Category(), "star", wxCLASSINFO(ObjectDirectory)), nullptr);
    EXPECT_EQ(ObjectDirectory::Find(Category(), "star", nullptr), nullptr);
    // A path that ends at a folder answers null, even when asking for wxObject.
    EXPECT_EQ(ObjectDirectory::FindPath(Category(), wxCLASSINFO(wxObject)), nullptr);
}

// Find takes a short way for a plain category and name; it answers what the
// path made of them answers.
TEST_F(ObjectDirectoryTest, FindAnswersAsThePathOfCategoryAndName)
{
    Thing& star = Make("star");
    Thing& leaf = Make("leaf");
    ObjectDirectory::Register(Category(), "star", &star);
    ObjectDirectory::RegisterPath(Category() + "/sub/leaf", &leaf);
    // A top-level entry that is an object rather than a folder, to compare both calls when the
    // category is not a folder.
    ObjectDirectory::RegisterPath(Category() + "-object", &star);
    const struct {
        wxString category;
        wxString name;
    } cases[] = {
        {Category(), "star"},  {Category(), "sub/leaf"}, {Category(), "sub"},      {Category(), ""},
        {Category(), "none"},  {Category(), "/star"},    {Category(), "star/"},    {Category() + "/sub", "leaf"},
        {Category() + "-object", ""}, {Category() + "-object", "x"}, {"", "star"}, {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category + " | " + c.name);
        // Each pair is compared under three classes, so the two calls must agree on hits, misses,
        // folders, slashes and empty parts alike.
        for (wxClassInfo* type : {wxCLASSINFO(Thing), wxCLASSINFO(wxObject), wxCLASSINFO(ObjectDirectory)})
            EXPECT_EQ(ObjectDirectory::Find(c.category, c.name, type),
                      ObjectDirectory::FindPath(c.category + "/" + c.name, type));
    }
    EXPECT_EQ(ObjectDirectory::Find(Category(), "star", wxCLASSINFO(Thing)), &star);
    EXPECT_EQ(ObjectDirectory::Find(Category() + "-object", "", wxCLASSINFO(Thing)), &star);
    // Removes the extra top-level entry, which TearDown's category removal does not cover.
    ObjectDirectory::RegisterPath(Category() + "-object", nullptr);
}

TEST_F(ObjectDirectoryTest, FindAllOfTypeNeverAnswersNull)
{
    // The caller owns the answered list; even with no match it must be an empty list rather than
    // null.
    std::unique_ptr<wxObjectList> none(ObjectDirectory::FindAllOfType(wxCLASSINFO(wxEvtHandler)));
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->IsEmpty());

    Thing& one = Make("one");
    Thing& two = Make("two");
    ObjectDirectory::Register(Category(), "one", &one);
    ObjectDirectory::RegisterPath(Category() + "/sub/two", &two);
    std::unique_ptr<wxObjectList> found(ObjectDirectory::FindAllOfType(wxCLASSINFO(Thing)));
    // Objects inside subfolders are found as well.
    EXPECT_NE(found->IndexOf(&one), wxNOT_FOUND);
    EXPECT_NE(found->IndexOf(&two), wxNOT_FOUND);
}

TEST_F(ObjectDirectoryTest, GetNameAnswersEntryNameOrNone)
{
    Thing& heart = Make("heart");
    Thing& stranger = Make("stranger");
    ObjectDirectory::Register(Category(), "herz", &heart);
    EXPECT_EQ(ObjectDirectory::GetName(&heart), "herz");
    // An object that was never registered is named "none".
    EXPECT_EQ(ObjectDirectory::GetName(&stranger), "none");
    ObjectDirectory::RegisterPath(Category() + "/folder/x", &stranger);
    wxObject* folder = ObjectDirectory::GetRoot()->Get(Category());
    // A folder has no entry name either, so it is also "none".
    EXPECT_EQ(ObjectDirectory::GetName(folder), "none");
}

TEST_F(ObjectDirectoryTest, AcceptWrapsRootAndEachFolder)
{
    Thing& leaf = Make("leaf");
    ObjectDirectory::RegisterPath(Category() + "/sub/leaf", &leaf);
    FolderRecorder recorder;
    ObjectDirectory::Accept(recorder);
    // The root's own enter and leave carry an empty name, so the trace opens with "[ " and closes
    // with " ] ".
    EXPECT_TRUE(recorder.trace.StartsWith("[ "));
    EXPECT_TRUE(recorder.trace.EndsWith(" ] "));
    EXPECT_NE(recorder.trace.Find("[" + Category() + " [sub v:leaf sub] " + Category() + "]"), wxNOT_FOUND);
}

TEST(NamedObjectTest, NameAndDisplayName)
{
    Thing plain("Karte");
    EXPECT_EQ(plain.GetDisplayName(), "Karte");
    // A copy keeps the name.
    NamedObject copy(plain);
    EXPECT_EQ(copy.GetName(), "Karte");
    // The test expects NamedObject not to be creatable by class name, while ObjectDirectory is.
    EXPECT_EQ(wxCreateDynamicObject("NamedObject"), nullptr);
    std::unique_ptr<wxObject> folder(wxCreateDynamicObject("ObjectDirectory"));
    EXPECT_NE(folder, nullptr);
}
