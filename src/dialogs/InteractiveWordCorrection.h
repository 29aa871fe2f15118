// Corrects a text word by word by asking the user in the spelling dialog
// "Rechtschreibprüfung"; remembers when the user cancelled.
#pragma once

#include "platform/WordCorrection.h"

#include <memory>

class GuiStyle;
class SpellingDialog;
class wxWindow;

class InteractiveWordCorrection : public WordCorrection
{
public:
    InteractiveWordCorrection(const GuiStyle* style, wxWindow* parent);
    ~InteractiveWordCorrection() override;

    CorrectionAnswer Correct(const wxString& word, const wxArrayString& suggestions, wxString& replacement) override;

    bool IsCancelled() const { return m_cancelled; }

    // The dialog that asks, for the tests.
    SpellingDialog* GetDialog() const { return m_dialog.get(); }

private:
    std::unique_ptr<SpellingDialog> m_dialog;
    bool m_cancelled = false;
};
