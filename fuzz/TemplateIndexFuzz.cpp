// Feeds arbitrary bytes to the template manager as the print service's
// template index and walks every package and object read, building the paths
// of their files and previews: a path that is not empty must stay inside the
// templates folder, one package folder and one file name deep.
#include "catalogue/TemplateManager.h"
#include "catalogue/TemplateObject.h"
#include "catalogue/TemplateObjectVisitor.h"
#include "catalogue/TemplatePackage.h"
#include "foundation/FileUtils.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/tokenzr.h>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {
class PathChecker : public TemplateObjectVisitor
{
public:
    explicit PathChecker(TemplateManager& manager) : m_manager(manager) {}

    void BeginPackage(TemplatePackage& package) override { m_manager.FindPackage(package.GetName()); }
    void VisitObject(TemplateObject& object) override
    {
        Check(m_manager.ObjectFilePath(object));
        Check(m_manager.PreviewFilePath(object));
    }

private:
    void Check(const wxString& path)
    {
        if (path.empty())
            return;
        const wxString& folder = m_manager.GetTemplatesFolder();
        if (!path.StartsWith(folder))
            std::abort();
        const wxArrayString parts = wxStringTokenize(path.Mid(folder.length()), "/", wxTOKEN_RET_EMPTY_ALL);
        if (parts.GetCount() != 2)
            std::abort();
        for (const wxString& part : parts) {
            if (part.empty() || part == "." || part == "..")
                std::abort();
        }
        m_manager.FindObjectByFile(path);
    }

    TemplateManager& m_manager;
};

wxString TempPath(const char* name)
{
    return GetTempFolder() + wxString::Format("lv-template-fuzz-%d-%s", int(getpid()), name);
}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer initializer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const wxString remote = TempPath("index.xml");
    // Neither the local index nor the templates folder is ever created.
    static const wxString local = TempPath("local.xml");
    static const wxString folder = TempPath("templates");
    {
        wxFFile file(remote, "wb");
        if (!file.IsOpened() || file.Write(data, size) != size)
            return 0;
    }
    {
        TemplateManager manager(local, remote, folder);
        manager.Reload();
        PathChecker checker(manager);
        manager.Accept(checker);
    }
    wxRemoveFile(remote);
    return 0;
}
