// The dialog "Bild bearbeiten" for the picture of a picture box, or for the
// background picture of a page: which part shows (the crop box), rotation,
// mirror, colour effect with brightness and contrast, opacity, faded edges,
// a mask shape, the box's frame, the removal of a background picture and,
// on spreads whose pages form one surface, whether the background runs
// across both pages. The dialog changes nothing itself: after OK the caller
// takes its undo command.
#pragma once

#include <wx/colour.h>
#include <wx/dialog.h>

#include <array>

class BookDocument;
class Command;
class CompoundCommand;
class CropBox;
class CustomButton1;
class CustomSpinCtrl;
class Element;
class FacingPages;
class GuiStyle;
class ImageElement;
class ImageHolder;
class wxCheckBox;
class wxComboBox;
class wxSizer;
class wxSizerItem;
class wxSpinEvent;
class wxStaticText;

class CropDialog : public wxDialog
{
public:
    enum
    {
        ID_ROTATE_LEFT = 6000,
        ID_ROTATE_RIGHT = 6001,
        ID_NO_ROTATION = 6002,
        ID_FRAME_WIDTH = 6003,
        ID_FRAME_COLOUR = 6004,
        ID_MIRROR_H = 6005,
        ID_MIRROR_V = 6006,
        ID_ORIGINAL_COLOURS = 6007,
        ID_GRAYSCALE = 6008,
        ID_SEPIA = 6009,
        // The effect list is never created: the colour buttons do its work.
        ID_EFFECT = 6010,
        ID_SHAPE = 6011,
        ID_EDGE_LEFT = 6012,
        ID_EDGE_TOP = 6013,
        ID_EDGE_RIGHT = 6014,
        ID_EDGE_BOTTOM = 6015,
        ID_ALL_EDGES = 6016,
        ID_EXTEND = 6017,
        ID_OPACITY = 6018,
        ID_BRIGHTNESS = 6019,
        ID_CONTRAST = 6020,
        ID_REMOVE = 6021,
    };

    // A picture box; it must hold a picture. The element stays the caller's
    // and must outlive the dialog.
    CropDialog(ImageElement* element, int maxScaling, const GuiStyle* style, wxWindow* parent,
               const wxString& title);
    // The background element of a page of spread.
    CropDialog(FacingPages* spread, ImageElement* background, int maxScaling, const GuiStyle* style,
               wxWindow* parent, const wxString& title);

    // The undo command that gives the box (or the spread's backgrounds) the
    // dialog's settings, owned by the caller; after wxID_OK only. A picture
    // box too small for its picture's resolution asks whether it should
    // shrink to the size that prints sharply.
    Command* CreateCommand(BookDocument& document);

    CropBox* GetCropBox() const { return m_cropBox; }

private:
    void CreateControls();
    wxWindow* CreatePictureSection();
    wxWindow* CreateEffectsSection();
    wxSizer* CreateToolRow(wxWindow* parent);
    // "Auslaufen:" and the edge check boxes.
    wxSizer* CreateEdgeRow(wxWindow* parent);
    // Keeps a button of the tool row where the dialog looks for it; the
    // removal button and its gap show only for a background.
    void KeepToolButton(int id, CustomButton1* button, wxSizerItem* gap);
    wxWindow* CreateFrameSection();
    wxSizer* CreateDialogButtons();
    void LayOut(wxWindow* picture, wxWindow* effects, wxWindow* frame);
    void SelectInitialButtons();
    void ReadColourEffect();
    void ReadCrop();

    // Frame width, frame size and opacity to the crop box.
    void UpdateFrameGeometry();
    // The chosen shape, and what it leaves the user to choose.
    void UpdateShape();
    void UpdateGradient();
    void UpdateColourEffect();
    void UpdateMirror();
    // The warning line shows whether the crop prints sharply.
    void UpdateResolutionWarning();

    int GetLayoutDpi() const;
    long GetFrameWidthInDots() const;
    wxSize GetFrameSize() const;
    bool IsExtended() const;

    // The crop box's picture settings on holder, with the crop at offset,
    // width wide; withShape also gives it the shape.
    void ApplyPicture(ImageHolder& holder, const wxPoint& offset, int width, bool withShape) const;
    void ApplyFrame(Element& element) const;
    ImageElement* CloneWithoutPicture(const ImageElement& element) const;
    void OfferSharpSize(ImageElement& copy);
    Command* CreateElementCommand(BookDocument& document);
    Command* CreateSpreadCommand(BookDocument& document);
    void AddSeparation(BookDocument& document, CompoundCommand& command) const;
    void AddPictureCommand(BookDocument& document, CompoundCommand& command, ImageElement& target,
                           const wxPoint& offset, int width) const;
    void AddSplit(BookDocument& document, CompoundCommand& command) const;

    void OnRotation(wxCommandEvent& event);
    void OnFrameColour(wxCommandEvent& event);
    void OnFrameWidth(wxSpinEvent& event);
    void OnColourSpin(wxSpinEvent& event);
    void OnOpacity(wxSpinEvent& event);
    void OnMirror(wxCommandEvent& event);
    void OnColourButton(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);
    void OnExtend(wxCommandEvent& event);
    void OnShape(wxCommandEvent& event);
    void OnEdge(wxCommandEvent& event);
    void OnAllEdges(wxCommandEvent& event);
    void OnCropChanged(wxCommandEvent& event);

    ImageElement* const m_element;
    FacingPages* const m_spread;
    const int m_maxScaling;
    const GuiStyle* const m_style;
    bool m_joined = false;
    wxColour m_frameColour;

    CropBox* m_cropBox = nullptr;
    wxStaticText* m_warning = nullptr;
    wxCheckBox* m_extend = nullptr;
    CustomSpinCtrl* m_brightness = nullptr;
    CustomSpinCtrl* m_contrast = nullptr;
    CustomSpinCtrl* m_opacity = nullptr;
    CustomSpinCtrl* m_frameWidth = nullptr;
    CustomButton1* m_frameColourButton = nullptr;
    wxComboBox* m_shapes = nullptr;
    // Left, none, right.
    std::array<CustomButton1*, 3> m_rotationButtons{};
    std::array<CustomButton1*, 2> m_mirrorButtons{};
    // Original colours, greyscale, sepia.
    std::array<CustomButton1*, 3> m_colourButtons{};
    CustomButton1* m_remove = nullptr;
    // In the order of the gradient keys: left, right, top, bottom.
    std::array<wxCheckBox*, 4> m_edges{};
    wxCheckBox* m_allEdges = nullptr;

    wxDECLARE_EVENT_TABLE();
};
