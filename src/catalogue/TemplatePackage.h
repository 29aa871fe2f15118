// One design-template package: a folder of files in the templates folder and
// an entry of the template index. It owns its objects in five lists, one per
// kind, each kept sorted by object name.
#pragma once

#include "catalogue/TemplateBackgroundList.h"
#include "catalogue/TemplateBookList.h"
#include "catalogue/TemplateGraphicList.h"
#include "catalogue/TemplateImageList.h"
#include "catalogue/TemplateLayoutList.h"
#include "catalogue/TemplateObjectList.h"
#include "foundation/NamedObject.h"
#include "foundation/StringSet.h"

#include <cstdint>
#include <memory>

class TemplateObject;
class TemplateVisitor;

class TemplatePackage : public NamedObject
{
public:
    // remote: the package is known from the remote index only (not installed).
    TemplatePackage(const wxString& name, const wxString& displayName, const wxString& description, bool remote,
                    const wxString& baseURL);
    ~TemplatePackage() override;
    TemplatePackage(const TemplatePackage&) = delete;
    TemplatePackage& operator=(const TemplatePackage&) = delete;

    // Each takes the object over, makes this package its package and keeps the
    // list sorted by name; answers the object.
    TemplateBook* AddBook(std::unique_ptr<TemplateBook> book);
    TemplateBackground* AddBackground(std::unique_ptr<TemplateBackground> background);
    TemplateImage* AddImage(std::unique_ptr<TemplateImage> image);
    TemplateLayout* AddLayout(std::unique_ptr<TemplateLayout> layout);
    TemplateGraphic* AddGraphic(std::unique_ptr<TemplateGraphic> graphic);

    // BeginPackage, then every book, background, image, graphic and layout in
    // list order, then EndPackage. This is the visit order the finders see.
    void Accept(TemplateVisitor& visitor);

    // The sum of the sizes of all objects in bytes.
    std::uint64_t TotalSize();
    // The object of that name; the last in visit order when several share it.
    TemplateObject* FindObject(const wxString& name);
    // Every object in visit order; the list does not own them.
    std::unique_ptr<TemplateObjectList> AllObjects();
    // The backgrounds made for one of the layouts, in list order.
    std::unique_ptr<TemplateBackgroundList> MatchingBackgrounds(const StringSet& layouts);
    // Deletes the first object of that name among the books, backgrounds,
    // images, layouts and graphics (in that order); false when there is none.
    bool RemoveObject(const wxString& name);

    bool IsRemote() const { return m_remote; }
    void SetRemote(bool remote) { m_remote = remote; }
    // A file of the package is fetched from the base address, "/" and its name.
    const wxString& GetBaseURL() const { return m_baseURL; }
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    // Modification time in seconds since 1970; 0 when unknown.
    std::int64_t GetLastMod() const { return m_lastMod; }
    void SetLastMod(std::int64_t lastMod) { m_lastMod = lastMod; }

    const TemplateBookList& GetBooks() const { return m_books; }
    const TemplateImageList& GetImages() const { return m_images; }
    const TemplateBackgroundList& GetBackgrounds() const { return m_backgrounds; }
    const TemplateLayoutList& GetLayouts() const { return m_layouts; }
    const TemplateGraphicList& GetGraphics() const { return m_graphics; }

private:
    bool m_remote;
    wxString m_baseURL;
    wxString m_description;
    std::int64_t m_lastMod = 0;
    TemplateBookList m_books;
    TemplateImageList m_images;
    TemplateBackgroundList m_backgrounds;
    TemplateLayoutList m_layouts;
    TemplateGraphicList m_graphics;

    wxDECLARE_ABSTRACT_CLASS(TemplatePackage);
};
