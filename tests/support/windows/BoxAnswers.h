// Answers message boxes and file dialogs in order, without showing them, and
// keeps what they said. Other dialogs (a download dialog between two
// questions) show and run as the test program's guard lets them.
#pragma once

#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <deque>
#include <utility>
#include <vector>

class BoxAnswers : public wxModalDialogHook
{
public:
    struct Box
    {
        wxString caption;
        wxString message;
        long style;
    };
    struct FileQuestion
    {
        wxString message;
        wxString wildcard;
        wxString fileName;
        wxString directory;
    };

    BoxAnswers() { Register(); }
    ~BoxAnswers() override
    {
        Unregister();
        EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " expected dialog(s) never came";
    }

    BoxAnswers& Answer(int code) { return Add(code, wxString()); }
    // The next file dialog ends with OK and the file; Answer(wxID_CANCEL)
    // cancels it.
    BoxAnswers& Choose(const wxString& path) { return Add(wxID_OK, path); }

    std::vector<Box> boxes;
    std::vector<FileQuestion> fileQuestions;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* box = dynamic_cast<wxMessageDialogBase*>(dialog);
        auto* files = dynamic_cast<wxFileDialog*>(dialog);
        if (!box && !files)
            return wxID_NONE;
        if (m_answers.empty()) {
            ADD_FAILURE() << "an unexpected dialog \"" << dialog->GetTitle() << "\"";
            return wxID_CANCEL;
        }
        const auto [code, path] = m_answers.front();
        m_answers.pop_front();
        if (box)
            boxes.push_back({box->GetCaption(), box->GetMessage(), box->GetMessageDialogStyle()});
        if (files) {
            fileQuestions.push_back(
                {files->GetMessage(), files->GetWildcard(), files->GetFilename(), files->GetDirectory()});
            if (!path.empty())
                Select(*files, path);
        }
        return code;
    }
    void Exit(wxDialog*) override {}

private:
    // The toolkit's chooser takes a file in its folder once it has read the
    // folder, which happens in the event loop: wait for that.
    static void Select(wxFileDialog& files, const wxString& path)
    {
        files.SetPath(path);
        for (wxStopWatch watch; files.GetPath() != path && watch.Time() < 5000;)
            wxYield();
        EXPECT_EQ(files.GetPath(), path) << "the file dialog did not take the file";
    }

    BoxAnswers& Add(int code, const wxString& path)
    {
        m_answers.push_back({code, path});
        return *this;
    }

    std::deque<std::pair<int, wxString>> m_answers;
};
