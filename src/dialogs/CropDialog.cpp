/*
 * Edits an image element, or a page's background within a spread, through a CropBox and controls
 * for turning, mirroring, colour, faded edges, shape and border; the document changes only through
 * the command CreateCommand builds from the box's state. Each control handler passes its value to
 * the box through an Update method, and the box's CropChangedEvent refreshes the resolution
 * warning. CreateControls keeps an order: events stay off while controls are built and filled from
 * the element, and the frame size reaches the box before the stored crop. On a joined spread the
 * crop is read as one whole and split among pages and spine when applied.
 */
#include "dialogs/CropDialog.h"

#include "book/BookRoot.h"
#include "book/containers/BookPage.h"
#include "book/containers/Spine.h"
#include "book/elements/ImageElement.h"
#include "book/spreads/FacingCoverPages.h"
#include "catalogue/PageLayout.h"
#include "controls/ControlDecorator.h"
#include "controls/CustomButton1.h"
#include "controls/CustomCheckBox.h"
#include "controls/CustomPanel.h"
#include "controls/CustomSpinCtrl.h"
#include "controls/GuiStyle.h"
#include "controls/ProgramEvents.h"
#include "dialogs/CropBox.h"
#include "dialogs/DialogParts.h"
#include "dialogs/ElementGrowthLimit.h"
#include "dialogs/SpreadBackgroundSplit.h"
#include "editor/ColourChooser.h"
#include "editor/commands/CommonBGCommand.h"
#include "editor/commands/CompoundCommand.h"
#include "editor/commands/PropertiesCommand.h"
#include "foundation/Numbers.h"
#include "foundation/ObjectDirectory.h"
#include "render/BuiltinObjects.h"
#include "render/ColorEffect.h"
#include "render/ColorTransformation.h"
#include "render/Gradient.h"
#include "render/ImageFilter.h"
#include "render/ImageHolder.h"
#include "render/ImageMirror.h"
#include "render/ImageRotation.h"
#include "render/RotatedImageProxy.h"
#include "render/Shape.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace DialogParts;

namespace {
const int kSectionGap = 20;
const int kSideMargin = 40;
const int kGap = 12;
const int kSmallGap = 4;
const wxSize kClientSize(960, 700);
// Border widths are kept in dots of the layout's dpi and shown in millimetres.
const double kMillimetresPerInch = 25.4;
// A brightness or contrast control at 100 leaves the picture unchanged; both spin from 0 to
// kMaxEffect.
const int kNeutral = 100;
const int kMaxEffect = 200;

const char kWarning[] = "Das gewählte Bild hat nicht die erforderliche Auflösung für die Größe der Bildbox.\n"
                        "Verkleinern Sie die Box oder wählen Sie ein anderes Bild.";
const char kHint[] = "Sie können den Ausschnitt mit gedrückter Maus verschieben. Außerdem können Sie die "
                     "Ausschnittgröße verändern,\nindem Sie den Rand mit gedrückter Maus ziehen. Sie können das "
                     "Bild auch nach rechts oder links drehen.";
const char kShrinkQuestion[] =
    "Das Bild ist zu klein für die Bildbox. Soll die Größe der Box automatisch angepasst werden?";

// The rotation keys of the three rotation buttons; "none" is not
// registered and stands for no rotation.
const char* const kRotationKeys[] = {"left", "none", "right"};

// KeepToolButton picks the rotation, mirror, colour and remove buttons out of this row by their
// ids.
const ToolButton kToolButtons[] = {
    {CropDialog::ID_ROTATE_LEFT, "Nach links drehen", "img-left", 4},
    {CropDialog::ID_NO_ROTATION, "Nicht drehen", "img-normal", 4},
    {CropDialog::ID_ROTATE_RIGHT, "Nach rechts drehen", "img-right", 12},
    {CropDialog::ID_MIRROR_H, "Rechts/links spiegeln", "mirror-h", 4},
    {CropDialog::ID_MIRROR_V, "Oben/unten spiegeln", "mirror-v", 12},
    {CropDialog::ID_ORIGINAL_COLOURS, "Originalfarben", "nocolor", 4},
    {CropDialog::ID_GRAYSCALE, "Graustufen", "img-bw", 4},
    {CropDialog::ID_SEPIA, "Sepia", "img-sepia", 12},
    {CropDialog::ID_REMOVE, "Bild entfernen (wird nach Klicken auf OK wirksam)", "img-remove", 12},
};

// The edge check boxes in the order of the gradient keys, with their bits.
struct Edge
{
    int id;
    const char* label;
    char key;
    int bit;
};

const Edge kEdges[] = {
    {CropDialog::ID_EDGE_LEFT, "links", 'l', Gradient::kLeft},
    {CropDialog::ID_EDGE_RIGHT, "rechts", 'r', Gradient::kRight},
    {CropDialog::ID_EDGE_TOP, "oben", 't', Gradient::kTop},
    {CropDialog::ID_EDGE_BOTTOM, "unten", 'b', Gradient::kBottom},
};
const int kAllEdges = Gradient::kLeft | Gradient::kRight | Gradient::kTop | Gradient::kBottom;

// Selects the button at index and clears the rest; an index outside the group clears all.
template <size_t N>
void SelectOne(const std::array<CustomButton1*, N>& group, int index)
{
    for (size_t i = 0; i < N; ++i)
        group[i]->SetSelected(static_cast<int>(i) == index);
}

int Clamp(long value, int low, int high)
{
    // Clamped in long before narrowing, so a value beyond int's range cannot wrap before it is
    // limited.
    return static_cast<int>(std::max<long>(low, std::min<long>(value, high)));
}

// The brightness control for a stored exponent: 100 − log10(v) × 100. An
// exponent of 0 or less (a broken book) stands where values near 0 end.
int BrightnessControlValue(double exponent)
{
    // The negated test also catches NaN.
    if (!(exponent > 0))
        return kMaxEffect;
    // The inverse of UpdateColourEffect's 10^((100 − b) / 100): an exponent of 0.316 gives 100 +
    // 50 = 150, and 1 gives 100.
    return Clamp(std::lround(kNeutral - std::log10(exponent) * kNeutral), 0, kMaxEffect);
}

int ContrastControlValue(double amount)
{
    if (std::isnan(amount))
        return kNeutral;
    // The inverse of UpdateColourEffect's (c − 100) / 200, so 0.25 gives 150. Holding the amount
    // within ±10^6 first keeps lround's result inside long for huge or infinite amounts.
    return Clamp(std::lround(std::max(-1e6, std::min(amount, 1e6)) * 200 + kNeutral), 0, kMaxEffect);
}

// The shapes of the registry by display name, letter case ignored.
std::vector<Shape*> RegisteredShapes()
{
    std::unique_ptr<wxObjectList> found(ObjectDirectory::FindAllOfType(wxCLASSINFO(Shape)));
    std::vector<Shape*> shapes;
    if (found) {
        for (wxObject* object : *found)
            shapes.push_back(static_cast<Shape*>(object));
    }
    // stable_sort keeps the registry's order among names equal apart from case.
    std::stable_sort(shapes.begin(), shapes.end(), [](const Shape* a, const Shape* b) {
        return a->GetDisplayName().CmpNoCase(b->GetDisplayName()) < 0;
    });
    return shapes;
}

// The edited element's page within the spread; null when neither page's
// background is it.
BookPage* PageWithBackground(const FacingPages* spread, const ImageElement* background)
{
    if (!spread)
        return nullptr;
    // Either page of a spread may be missing.
    for (BookPage* page : {spread->GetLeftPage(), spread->GetRightPage()}) {
        if (page && &page->GetBackgroundElement() == background)
            return page;
    }
    return nullptr;
}
}

wxBEGIN_EVENT_TABLE(CropDialog, wxDialog)
    EVT_BUTTON(CropDialog::ID_ROTATE_LEFT, CropDialog::OnRotation)
    EVT_BUTTON(CropDialog::ID_NO_ROTATION, CropDialog::OnRotation)
    EVT_BUTTON(CropDialog::ID_ROTATE_RIGHT, CropDialog::OnRotation)
    EVT_BUTTON(CropDialog::ID_FRAME_COLOUR, CropDialog::OnFrameColour)
    EVT_SPINCTRL(CropDialog::ID_FRAME_WIDTH, CropDialog::OnFrameWidth)
    EVT_SPINCTRL(CropDialog::ID_BRIGHTNESS, CropDialog::OnColourSpin)
    EVT_SPINCTRL(CropDialog::ID_CONTRAST, CropDialog::OnColourSpin)
    EVT_SPINCTRL(CropDialog::ID_OPACITY, CropDialog::OnOpacity)
    EVT_BUTTON(CropDialog::ID_MIRROR_H, CropDialog::OnMirror)
    EVT_BUTTON(CropDialog::ID_MIRROR_V, CropDialog::OnMirror)
    EVT_BUTTON(CropDialog::ID_ORIGINAL_COLOURS, CropDialog::OnColourButton)
    EVT_BUTTON(CropDialog::ID_GRAYSCALE, CropDialog::OnColourButton)
    EVT_BUTTON(CropDialog::ID_SEPIA, CropDialog::OnColourButton)
    EVT_BUTTON(CropDialog::ID_REMOVE, CropDialog::OnRemove)
    EVT_CHECKBOX(CropDialog::ID_EXTEND, CropDialog::OnExtend)
    EVT_COMBOBOX(CropDialog::ID_SHAPE, CropDialog::OnShape)
    EVT_CHECKBOX(CropDialog::ID_EDGE_LEFT, CropDialog::OnEdge)
    EVT_CHECKBOX(CropDialog::ID_EDGE_TOP, CropDialog::OnEdge)
    EVT_CHECKBOX(CropDialog::ID_EDGE_RIGHT, CropDialog::OnEdge)
    EVT_CHECKBOX(CropDialog::ID_EDGE_BOTTOM, CropDialog::OnEdge)
    EVT_CHECKBOX(CropDialog::ID_ALL_EDGES, CropDialog::OnAllEdges)
    EVT_COMMAND(wxID_ANY, CropChangedEvent, CropDialog::OnCropChanged)
wxEND_EVENT_TABLE()

CropDialog::CropDialog(ImageElement* element, int maxScaling, const GuiStyle* style, wxWindow* parent,
                       const wxString& title)
    : CropDialog(nullptr, element, maxScaling, style, parent, title)
{
}

// The other constructor comes here with a null spread, which marks an ordinary element: its frame
// section shows and the remove button hides.
CropDialog::CropDialog(FacingPages* spread, ImageElement* background, int maxScaling, const GuiStyle* style,
                       wxWindow* parent, const wxString& title)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxCLIP_CHILDREN,
               "cropBox"),
      m_element(background),
      m_spread(spread),
      m_maxScaling(maxScaling),
      m_style(style),
      m_frameColour(background->GetBorderColour())
{
    CreateControls();
}

void CropDialog::CreateControls()
{
    // Controls report their first values while they are made: nothing of
    // that reaches the handlers before the dialog is complete.
    SetEvtHandlerEnabled(false);
    m_style->ApplyToDialog(this);
    // Joined only when the book joins spreads and both pages exist; only then can a background
    // extend across the spread and its crop be split.
    m_joined = m_spread && m_element->GetRoot().HasJoinedSpreads() && m_spread->GetLeftPage() &&
               m_spread->GetRightPage();

    wxWindow* picture = CreatePictureSection();
    wxWindow* effects = CreateEffectsSection();
    wxWindow* frame = CreateFrameSection();
    LayOut(picture, effects, frame);
    // These read the element into the buttons and spins that the sections have just created.
    SelectInitialButtons();
    ReadColourEffect();
    SetEvtHandlerEnabled(true);

    // Frame geometry goes first: SetFrameSize rescales the box's crop from the old frame, and
    // ReadCrop then replaces it with the stored crop measured against the final frame.
    UpdateFrameGeometry();
    // With no shape, UpdateShape also hands the edge check boxes' gradient to the box.
    UpdateShape();
    ReadCrop();
    // The warning needs the crop that ReadCrop has just set.
    UpdateResolutionWarning();
    SetClientSize(kClientSize);
    Centre(wxBOTH);
}

wxWindow* CropDialog::CreatePictureSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* section = MakeSection(*m_style, this, "Bild", panel);
    const ImageHolder& holder = m_element->GetImageHolder();
    RotatedImageProxy* picture = holder.GetProxy();
    // The title gains the picture's file name, e.g. "Bild - foto.jpg".
    SetTitle(wxString::Format("%s - %s", GetTitle(), wxFileName(picture->GetOriginalFileName()).GetFullName()));

    m_warning = new wxStaticText(panel, wxID_ANY, Utf8(kWarning), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
    // Always laid out, so that showing it never moves anything.
    m_warning->SetForegroundColour(m_style->GetDialogBackgroundColour());
    // The box starts with the element's inner size as its frame; UpdateFrameGeometry replaces it
    // once the extend check box exists.
    m_cropBox = new CropBox(picture, m_element->GetInnerSize(), m_style, panel, wxID_ANY, wxDefaultPosition,
                            wxDefaultSize, "TestPanel");
    m_cropBox->SetMaxScaling(m_maxScaling);
    m_cropBox->SetFrameColour(m_element->GetBorderColour());
    m_cropBox->SetShape(holder.GetShape());
    m_cropBox->SetGradient(holder.GetGradient());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(MakeLabel(panel, kHint), 0, wxEXPAND);
    column->AddSpacer(kSmallGap);
    column->Add(m_warning, 0, wxEXPAND);
    column->AddSpacer(kSmallGap);
    column->Add(m_cropBox, 1, wxEXPAND);
    // The extend box exists only on a joined spread; elsewhere m_extend stays null.
    if (m_joined) {
        auto* extend = new CustomCheckBox(panel, ID_EXTEND, Utf8("Hintergrund auf beide Seiten ausdehnen"));
        m_extend = extend->m_checkBox;
        // Starts as the spread's common-background state; changing it only changes the frame size
        // here and the command built later.
        m_extend->SetValue(m_spread->HasCommonBackground());
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->AddStretchSpacer();
        row->Add(extend, 0, wxALIGN_CENTRE_VERTICAL);
        column->AddSpacer(kSmallGap);
        column->Add(row, 0, wxEXPAND);
    }
    panel->SetSizer(column);
    section->SetControl(panel);
    return section;
}

wxWindow* CropDialog::CreateEffectsSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* section = MakeSection(*m_style, this, "Effekte", panel);
    panel->SetBackgroundColour(m_style->GetDialogBackgroundColour());
    panel->SetForegroundColour(m_style->GetDialogTextColour());
    // Each start value is clamped into its range, so an opacity stored outside 0–100 shows as the
    // nearer end.
    const auto makeSpin = [&](int id, int maximum, long value) {
        return new CustomSpinCtrl(m_style, panel, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 0, maximum, Clamp(value, 0, maximum), "CustomSpinCtrl");
    };
    // Brightness and contrast start neutral; ReadColourEffect sets them from the element's effect
    // afterwards.
    m_brightness = makeSpin(ID_BRIGHTNESS, kMaxEffect, kNeutral);
    m_contrast = makeSpin(ID_CONTRAST, kMaxEffect, kNeutral);
    m_opacity = makeSpin(ID_OPACITY, 100, m_element->GetOpacity());

    // "Helligkeit:" heads the first column; the rest of its row follows.
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    const struct
    {
        const char* label;
        wxWindow* spin;
    } spins[] = {{nullptr, m_brightness}, {"Kontrast:", m_contrast}, {"Deckkraft:", m_opacity}};
    for (const auto& spin : spins) {
        if (spin.label) {
            first->AddSpacer(kGap);
            first->Add(MakeLabel(panel, spin.label), 0, wxALIGN_CENTRE_VERTICAL);
            first->AddSpacer(kGap);
        }
        first->Add(spin.spin, 0, wxALIGN_CENTRE_VERTICAL);
        first->AddSpacer(kSmallGap);
        first->Add(MakeLabel(panel, "%"), 0, wxALIGN_CENTRE_VERTICAL);
    }

    // Two columns: labels on the left, with empty cells beside the tool and edge rows.
    auto* grid = new wxFlexGridSizer(2, kGap, kGap);
    grid->Add(MakeLabel(panel, "Helligkeit:"), 0, wxALIGN_CENTRE_VERTICAL);
    grid->Add(first, 0, wxALIGN_CENTRE_VERTICAL);
    grid->AddSpacer(0);
    grid->Add(CreateToolRow(panel), 0, wxALIGN_CENTRE_VERTICAL);
    // The edges in a row of their own: beside the tools (and the button that
    // removes a background) they would reach beyond the section.
    grid->AddSpacer(0);
    grid->Add(CreateEdgeRow(panel), 0, wxALIGN_CENTRE_VERTICAL);
    panel->SetSizer(grid);
    section->SetControl(panel);
    return section;
}

void CropDialog::KeepToolButton(int id, CustomButton1* button, wxSizerItem* gap)
{
    switch (id) {
    case ID_ROTATE_LEFT:
    case ID_NO_ROTATION:
    case ID_ROTATE_RIGHT:
        // Indices 0, 1 and 2 follow kRotationKeys: left, none, right.
        m_rotationButtons[id == ID_ROTATE_LEFT ? 0 : id == ID_NO_ROTATION ? 1 : 2] = button;
        break;
    case ID_MIRROR_H:
    case ID_MIRROR_V:
        // The index is the id's distance from ID_MIRROR_H, so the mirror ids must stay
        // consecutive; the colour ids count likewise from ID_ORIGINAL_COLOURS.
        m_mirrorButtons[id - ID_MIRROR_H] = button;
        break;
    case ID_ORIGINAL_COLOURS:
    case ID_GRAYSCALE:
    case ID_SEPIA:
        m_colourButtons[id - ID_ORIGINAL_COLOURS] = button;
        break;
    case ID_REMOVE:
        m_remove = button;
        // Only a background picture can be removed here.
        button->Show(m_spread != nullptr);
        // The gap after the button hides with it, so an element's row keeps no empty space.
        gap->Show(m_spread != nullptr);
        break;
    }
}

wxSizer* CropDialog::CreateToolRow(wxWindow* parent)
{
    return MakeToolRow(*m_style, parent, kToolButtons, WXSIZEOF(kToolButtons),
                       [this](const ToolButton& tool, CustomButton1* button, wxSizerItem* gap) {
                           KeepToolButton(tool.id, button, gap);
                       });
}

wxSizer* CropDialog::CreateEdgeRow(wxWindow* parent)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakeLabel(parent, "Auslaufen:"), 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kGap);
    for (const Edge& edge : kEdges) {
        auto* box = new CustomCheckBox(parent, edge.id, Utf8(edge.label));
        // The pointer difference is the entry's index in kEdges, so m_edges keeps the order left,
        // right, top, bottom.
        m_edges[&edge - kEdges] = box->m_checkBox;
        row->Add(box, 0, wxALIGN_CENTRE_VERTICAL);
        row->AddSpacer(kGap);
    }
    auto* all = new CustomCheckBox(parent, ID_ALL_EDGES, Utf8("umlaufend"));
    m_allEdges = all->m_checkBox;
    row->Add(all, 0, wxALIGN_CENTRE_VERTICAL);
    return row;
}

wxWindow* CropDialog::CreateFrameSection()
{
    CustomPanel* panel = nullptr;
    ControlDecorator* section = MakeSection(*m_style, this, "Ausschnitt", panel);
    panel->SetBackgroundColour(m_style->GetDialogBackgroundColour());
    panel->SetForegroundColour(m_style->GetDialogTextColour());

    m_shapes = new wxComboBox(panel, ID_SHAPE, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr,
                              wxCB_READONLY, wxDefaultValidator, "comboBox");
    // Row 0 carries no shape; UpdateShape reads any selection above 0 as a registered shape.
    m_shapes->Append("Rechteck", static_cast<void*>(nullptr));
    Shape* current = m_element->GetImageHolder().GetShape();
    // A current shape that is not registered leaves row 0, the rectangle, chosen.
    int selection = 0;
    for (Shape* shape : RegisteredShapes()) {
        const int index = m_shapes->Append(shape->GetDisplayName(), shape);
        if (shape == current)
            selection = index;
    }
    m_shapes->SetSelection(selection);

    m_frameColourButton = MakeToolButton(*m_style, panel, ID_FRAME_COLOUR, "Farbe", "color", true);
    // Example: a border of 59 dots at 300 dpi is 59 × 25.4 / 300 ≈ 4.99, shown as 5 mm; the spin
    // allows 0 to 10 mm.
    const double millimetres = m_element->GetBorderWidth() * kMillimetresPerInch / GetLayoutDpi();
    m_frameWidth = new CustomSpinCtrl(m_style, panel, ID_FRAME_WIDTH, wxEmptyString, wxDefaultPosition,
                                      wxDefaultSize, wxSP_ARROW_KEYS, 0, 10, Clamp(std::lround(millimetres), 0, 10),
                                      "CustomSpinCtrl");

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(MakeLabel(panel, "Form:"), 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(m_shapes, 0, wxALIGN_CENTRE_VERTICAL);
    row->AddSpacer(kGap);
    row->Add(MakeSpinRow(m_frameColourButton, MakeLabel(panel, "Stärke:"), m_frameWidth, MakeLabel(panel, "mm")),
             0, wxALIGN_CENTRE_VERTICAL);
    panel->SetSizer(row);
    section->SetControl(panel);
    return section;
}

void CropDialog::LayOut(wxWindow* picture, wxWindow* effects, wxWindow* frame)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kSectionGap);
    // Only the picture section stretches with the dialog.
    column->Add(picture, 1, wxEXPAND);
    column->AddSpacer(kSectionGap);
    column->Add(effects, 0, wxEXPAND);
    // A background has no frame and no shape.
    if (m_spread) {
        // Hidden rather than dropped, since the section was made as a child either way.
        frame->Hide();
    } else {
        column->AddSpacer(kSectionGap);
        column->Add(frame, 0, wxEXPAND);
    }
    column->AddSpacer(kSectionGap);
    column->Add(MakeDialogButtons(*m_style, this), 0, wxEXPAND);
    column->AddSpacer(kSectionGap);

    auto* margins = new wxBoxSizer(wxHORIZONTAL);
    margins->AddSpacer(kSideMargin);
    margins->Add(column, 1, wxEXPAND);
    margins->AddSpacer(kSideMargin);
    SetSizer(margins);
}

void CropDialog::SelectInitialButtons()
{
    const ImageHolder& holder = m_element->GetImageHolder();
    const ImageFilter* rotation = holder.GetRotation();
    for (size_t i = 0; i < m_rotationButtons.size(); ++i)
        m_rotationButtons[i]->SetSelected(rotation == FindImageRotation(kRotationKeys[i]));

    const ImageFilter* mirror = holder.GetMirror();
    // "both" selects both mirror buttons; UpdateMirror maps two selected buttons back to "both".
    const bool both = mirror && mirror == FindImageMirror("both");
    m_mirrorButtons[0]->SetSelected(both || (mirror && mirror == FindImageMirror("h")));
    m_mirrorButtons[1]->SetSelected(both || (mirror && mirror == FindImageMirror("v")));

    const Gradient* gradient = holder.GetGradient();
    const int edges = gradient ? gradient->GetEdges() : 0;
    for (size_t i = 0; i < m_edges.size(); ++i)
        m_edges[i]->SetValue((edges & kEdges[i].bit) != 0);
    // The all-edges box is ticked only when all four bits are set.
    m_allEdges->SetValue((edges & kAllEdges) == kAllEdges);
}

void CropDialog::ReadColourEffect()
{
    // Original colours are the default; a grayscale or sepia step in the effect moves the
    // selection, and a later one of the two wins.
    SelectOne(m_colourButtons, 0);
    const ColorEffect* effect = m_element->GetImageHolder().GetColorEffect();
    if (!effect)
        return;
    for (size_t i = 0; i < effect->GetTransformationCount(); ++i) {
        const ColorTransformation* step = effect->GetTransformation(i);
        const wxString& name = step->GetName();
        if (name == "grayscale")
            SelectOne(m_colourButtons, 1);
        else if (name == "sepia")
            SelectOne(m_colourButtons, 2);
        else if (name == "brightness")
            m_brightness->SetValueWithoutEvent(BrightnessControlValue(step->GetValue()));
        else if (name == "contrast")
            m_contrast->SetValueWithoutEvent(ContrastControlValue(step->GetValue()));
    }
}

// The crop the dialog opens with. A background that runs across the
// spread is read from where the whole crop is kept: the cover spread's own
// background, or the left page's part of it on other spreads.
void CropDialog::ReadCrop()
{
    const ImageHolder* holder = &m_element->GetImageHolder();
    bool leftPart = false;
    // A background that is not shared is read from the edited element itself.
    if (m_joined && m_spread->HasCommonBackground()) {
        if (dynamic_cast<FacingCoverPages*>(m_spread)) {
            holder = &m_spread->GetBackgroundElement().GetImageHolder();
        } else {
            holder = &m_spread->GetLeftPage()->GetBackgroundElement().GetImageHolder();
            leftPart = true;
        }
    }
    int width = holder->GetCropSize().x;
    if (leftPart)
        width = SpreadBackgroundSplit(*m_spread).WholeWidth(width);
    m_cropBox->SetCrop(holder->GetCropOffset().x, holder->GetCropOffset().y, width);
}

int CropDialog::GetLayoutDpi() const
{
    // At least 1, so the millimetre conversions never divide by zero.
    return std::max(1, static_cast<int>(m_element->GetRoot().GetPageLayout().GetDpi()));
}

long CropDialog::GetFrameWidthInDots() const
{
    // Example: 5 mm at 300 dpi gives 5 × 300 / 25.4 ≈ 59 dots.
    return MulDivRound(m_frameWidth->GetValue(), GetLayoutDpi(), kMillimetresPerInch);
}

bool CropDialog::IsExtended() const
{
    // m_extend exists only on a joined spread; elsewhere this is false.
    return m_extend && m_extend->GetValue();
}

// The frame the crop must fill: an element's inner size; for a background extended across the
// spread, the spread's outer size; for a page background, its page's outer size; else the
// element's own size.
wxSize CropDialog::GetFrameSize() const
{
    if (!m_spread)
        return m_element->GetInnerSize();
    if (IsExtended())
        return m_spread->GetOuterSize();
    if (const BookPage* page = PageWithBackground(m_spread, m_element))
        return page->GetOuterSize();
    return m_element->GetSize();
}

void CropDialog::UpdateFrameGeometry()
{
    m_cropBox->SetFrameWidth(GetFrameWidthInDots());
    m_cropBox->SetFrameSize(GetFrameSize());
    // SetFrameSize also refits the crop, so a change of border width, opacity or extend box keeps
    // the crop's share of the frame.
    m_cropBox->SetOpacity(m_opacity->GetValue());
}

void CropDialog::UpdateShape()
{
    const int selection = m_shapes->GetSelection();
    // Row 0 and no selection (−1) both mean no shape.
    auto* shape = selection > 0 ? static_cast<Shape*>(m_shapes->GetClientData(selection)) : nullptr;
    m_cropBox->SetShape(shape);
    // Faded edges and a mask shape exclude each other.
    for (wxCheckBox* edge : m_edges)
        edge->Enable(!shape);
    m_allEdges->Enable(!shape);
    if (!shape) {
        m_frameColourButton->Enable(true);
        m_frameWidth->Enable(true);
        UpdateGradient();
        return;
    }
    // The colour button is off for a shape whose IsColored is true.
    m_frameColourButton->Enable(!shape->IsColored());
    // A frame drawing with a picture inside has its own width: 1 mm.
    const bool ownWidth = !shape->MasksWithOwnOutline();
    m_frameWidth->Enable(!ownWidth);
    if (ownWidth) {
        // Set without an event, so OnFrameWidth does not run; the box gets 1 mm in dots directly,
        // e.g. 12 dots at 300 dpi.
        m_frameWidth->SetValueWithoutEvent(1);
        m_cropBox->SetFrameWidth(MulDivRound(1, GetLayoutDpi(), kMillimetresPerInch));
    }
    // The box drops the gradient but the edge check boxes keep their ticks, so choosing the
    // rectangle again brings the same gradient back.
    m_cropBox->SetGradient(nullptr);
}

void CropDialog::UpdateGradient()
{
    wxString key;
    for (size_t i = 0; i < m_edges.size(); ++i) {
        if (m_edges[i]->GetValue())
            key += kEdges[i].key;
    }
    m_cropBox->SetGradient(key.empty() ? nullptr : FindGradient(key));
}

void CropDialog::UpdateColourEffect()
{
    // A fresh effect from the buttons and spins; the contrast and brightness steps are added even
    // at neutral.
    auto* effect = new ColorEffect;
    if (m_colourButtons[1]->IsSelected())
        effect->AddTransformation(CreateColorTransformation("grayscale"));
    if (m_colourButtons[2]->IsSelected())
        effect->AddTransformation(CreateColorTransformation("sepia"));
    effect->AddTransformation(
        CreateColorTransformationWithValue("contrast", (m_contrast->GetValue() - kNeutral) / 200.0));
    effect->AddTransformation(CreateColorTransformationWithValue(
        "brightness", std::pow(10.0, (kNeutral - m_brightness->GetValue()) / 100.0)));
    m_cropBox->SetColorEffect(effect);
}

void CropDialog::UpdateMirror()
{
    const bool h = m_mirrorButtons[0]->IsSelected();
    const bool v = m_mirrorButtons[1]->IsSelected();
    // Neither button selected gives the "none" key.
    m_cropBox->SetMirror(FindImageMirror(h && v ? "both" : h ? "h" : v ? "v" : "none"));
}

void CropDialog::UpdateResolutionWarning()
{
    // The check gets the crop's size in picture pixels and the border width in dots.
    const bool sharp = m_element->HasSufficientResolution(m_cropBox->GetCrop().GetSize(),
                                                          static_cast<int>(GetFrameWidthInDots()));
    m_warning->SetForegroundColour(sharp ? m_style->GetDialogBackgroundColour() : m_style->GetWarningColour());
    m_warning->Refresh();
}

void CropDialog::ApplyPicture(ImageHolder& holder, const wxPoint& offset, int width, bool withShape) const
{
    holder.SetRotation(m_cropBox->GetRotation());
    holder.SetMirror(m_cropBox->GetMirror());
    const ColorEffect* effect = m_cropBox->GetColorEffect();
    // The holder gets a clone, never the box's own effect object.
    holder.SetColorEffect(effect ? static_cast<ColorEffect*>(effect->Clone()) : nullptr);
    // withShape is false for backgrounds, whose shape is left as it was.
    if (withShape)
        holder.SetShape(m_cropBox->GetShape());
    holder.SetGradient(m_cropBox->GetGradient());
    holder.SetCropOffset(offset);
    // Only the width is kept: the height follows from the frame.
    holder.SetCropSize(wxSize(width, 0));
    if (RotatedImageProxy* picture = holder.GetProxy())
        picture->CheckFile();
}

void CropDialog::ApplyFrame(Element& element) const
{
    // The border width comes from the spin in dots, the colour from the dialog's own choice, the
    // opacity from its spin.
    element.SetBorderWidth(static_cast<int>(GetFrameWidthInDots()));
    element.SetBorderColour(m_frameColour);
    element.SetOpacity(m_opacity->GetValue());
}

ImageElement* CropDialog::CloneWithoutPicture(const ImageElement& element) const
{
    // The clone keeps every other property; only the picture goes, which is how a removal reaches
    // the element.
    auto* copy = static_cast<ImageElement*>(element.Clone(nullptr));
    copy->GetImageHolder().SetProxy(nullptr);
    return copy;
}

// A box larger than its picture prints sharply may shrink to the largest
// sharp size, inside its page (or its spread of two pages).
void CropDialog::OfferSharpSize(ImageElement& copy)
{
    // Nothing is offered when the picture is sharp enough or the element has no owner to limit its
    // growth.
    if (copy.IsQualityOk() || !m_element->GetOwner())
        return;
    if (wxMessageBox(Utf8(kShrinkQuestion), "Bild zu klein", wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    const wxRect limit = ElementGrowthLimit(*m_element);
    const wxSize optimal = copy.GetOptimalSize();
    // Each side is the smaller of the sharp size and the limit, less one, at least 1; the box is
    // then pushed back inside the limit. Example: a limit 0–999 wide and an optimal 1200 give 999,
    // and x 50 becomes 1.
    const wxSize size(std::max(1, std::min(optimal.x, limit.width) - 1),
                      std::max(1, std::min(optimal.y, limit.height) - 1));
    wxPoint position = copy.GetPosition();
    if (position.x + size.x > limit.GetRight() + 1)
        position.x = limit.GetRight() + 1 - size.x;
    if (position.y + size.y > limit.GetBottom() + 1)
        position.y = limit.GetBottom() + 1 - size.y;
    copy.SetSize(size);
    copy.SetPosition(position);
}

Command* CropDialog::CreateCommand(BookDocument& document)
{
    // A joined spread's background may span both pages and needs a compound command; everything
    // else is one properties change.
    return m_joined ? CreateSpreadCommand(document) : CreateElementCommand(document);
}

Command* CropDialog::CreateElementCommand(BookDocument& document)
{
    if (m_remove->IsSelected())
        return new PropertiesCommand(document, *m_element, CloneWithoutPicture(*m_element));
    // The edits go to a clone, which the PropertiesCommand receives; the element itself is
    // untouched here.
    std::unique_ptr<ImageElement> copy(static_cast<ImageElement*>(m_element->Clone(nullptr)));
    const wxRect crop = m_cropBox->GetCrop();
    ApplyPicture(copy->GetImageHolder(), crop.GetTopLeft(), crop.width, true);
    ApplyFrame(*copy);
    // Asked after the picture and frame are applied, so the quality check sees the new crop and
    // border.
    OfferSharpSize(*copy);
    return new PropertiesCommand(document, *m_element, copy.release());
}

Command* CropDialog::CreateSpreadCommand(BookDocument& document)
{
    // Three outcomes, gathered in one compound command: remove the picture, give this page its own
    // cropped picture, or spread one picture across the whole spread.
    auto command = std::make_unique<CompoundCommand>("Hintergrundbild ändern");
    const bool common = m_spread->HasCommonBackground();
    const wxRect crop = m_cropBox->GetCrop();
    if (m_remove->IsSelected()) {
        // A shared background is separated first, so the removal touches only this page's own
        // background.
        if (common)
            AddSeparation(document, *command);
        command->Add(new PropertiesCommand(document, *m_element, CloneWithoutPicture(*m_element)));
    } else if (!IsExtended()) {
        if (common)
            AddSeparation(document, *command);
        AddPictureCommand(document, *command, *m_element, crop.GetTopLeft(), crop.width);
    } else {
        // Extending a background that was not shared switches the spread to a common background
        // before the parts are set.
        if (!common)
            command->Add(new CommonBGCommand(document, *m_spread, true));
        AddSplit(document, *command);
    }
    return command.release();
}

// The spread's pages get backgrounds of their own again: the others lose
// the shared picture.
void CropDialog::AddSeparation(BookDocument& document, CompoundCommand& command) const
{
    command.Add(new CommonBGCommand(document, *m_spread, false));
    std::vector<ImageElement*> others;
    // On the cover the spine's background also showed the shared picture.
    if (const auto* cover = dynamic_cast<FacingCoverPages*>(m_spread)) {
        if (Spine* spine = cover->GetSpine())
            others.push_back(&spine->GetBackgroundElement());
    }
    for (BookPage* page : {m_spread->GetLeftPage(), m_spread->GetRightPage()}) {
        // This page's background is left to the command that follows the separation.
        if (page && &page->GetBackgroundElement() != m_element)
            others.push_back(&page->GetBackgroundElement());
    }
    for (ImageElement* background : others)
        command.Add(new PropertiesCommand(document, *background, CloneWithoutPicture(*background)));
}

void CropDialog::AddPictureCommand(BookDocument& document, CompoundCommand& command, ImageElement& target,
                                   const wxPoint& offset, int width) const
{
    auto* copy = static_cast<ImageElement*>(target.Clone(nullptr));
    ImageHolder& holder = copy->GetImageHolder();
    // Each target gets its own copy of the edited element's picture proxy, so pages and spine show
    // the same picture without sharing the proxy object.
    holder.SetProxy(new RotatedImageProxy(*m_element->GetImageHolder().GetProxy()));
    ApplyPicture(holder, offset, width, false);
    ApplyFrame(*copy);
    command.Add(new PropertiesCommand(document, target, copy));
}

// The whole crop goes to the cover spread's own background; each page and
// the spine show their share of it.
void CropDialog::AddSplit(BookDocument& document, CompoundCommand& command) const
{
    const wxRect crop = m_cropBox->GetCrop();
    const SpreadBackgroundSplit split(*m_spread);
    const auto* cover = dynamic_cast<FacingCoverPages*>(m_spread);
    // Only the cover spread has a background element of its own to hold the whole crop.
    if (cover)
        AddPictureCommand(document, command, m_spread->GetBackgroundElement(), crop.GetTopLeft(), crop.width);
    const auto addPart = [&](ImageElement& target, const SpreadBackgroundSplit::Part& part) {
        AddPictureCommand(document, command, target, part.offset, part.width);
    };
    // Left page, spine and right page each get the part of the crop that SpreadBackgroundSplit
    // computes for them.
    if (BookPage* left = m_spread->GetLeftPage())
        addPart(left->GetBackgroundElement(), split.Left(crop));
    if (Spine* spine = cover ? cover->GetSpine() : nullptr)
        addPart(spine->GetBackgroundElement(), split.Spine(crop));
    if (BookPage* right = m_spread->GetRightPage())
        addPart(right->GetBackgroundElement(), split.Right(crop));
}

void CropDialog::OnRotation(wxCommandEvent& event)
{
    const int index = event.GetId() == ID_ROTATE_LEFT ? 0 : event.GetId() == ID_NO_ROTATION ? 1 : 2;
    SelectOne(m_rotationButtons, index);
    // SetRotation resets the crop to the largest centred one, so the warning is checked again.
    m_cropBox->SetRotation(FindImageRotation(kRotationKeys[index]));
    UpdateResolutionWarning();
}

void CropDialog::OnFrameColour(wxCommandEvent&)
{
    const wxColour chosen = ChooseColour(this, m_frameColour);
    // A colour that is not Ok leaves everything as it was.
    if (!chosen.IsOk())
        return;
    m_frameColour = chosen;
    m_cropBox->SetFrameColour(chosen);
    // SetFrameColour does not repaint by itself.
    m_cropBox->Refresh();
}

void CropDialog::OnFrameWidth(wxSpinEvent&)
{
    UpdateFrameGeometry();
    UpdateResolutionWarning();
}

void CropDialog::OnColourSpin(wxSpinEvent&)
{
    UpdateColourEffect();
}

void CropDialog::OnOpacity(wxSpinEvent&)
{
    // SetOpacity drops the cached preview only when the value changed; the repaint comes from
    // SetFrameSize's SetCrop.
    UpdateFrameGeometry();
}

void CropDialog::OnMirror(wxCommandEvent& event)
{
    CustomButton1* button = m_mirrorButtons[event.GetId() - ID_MIRROR_H];
    // Each mirror button toggles on its own; both on is the "both" mirror.
    button->SetSelected(!button->IsSelected());
    UpdateMirror();
}

void CropDialog::OnColourButton(wxCommandEvent& event)
{
    SelectOne(m_colourButtons, event.GetId() - ID_ORIGINAL_COLOURS);
    UpdateColourEffect();
}

void CropDialog::OnRemove(wxCommandEvent&)
{
    // Only toggles the button; the removal happens in CreateCommand.
    m_remove->SetSelected(!m_remove->IsSelected());
}

void CropDialog::OnExtend(wxCommandEvent&)
{
    UpdateFrameGeometry();
    UpdateResolutionWarning();
}

void CropDialog::OnShape(wxCommandEvent&)
{
    UpdateShape();
}

void CropDialog::OnEdge(wxCommandEvent&)
{
    UpdateGradient();
}

void CropDialog::OnAllEdges(wxCommandEvent&)
{
    // All four edges follow the all-edges box, whether it was ticked or cleared.
    for (wxCheckBox* edge : m_edges)
        edge->SetValue(m_allEdges->GetValue());
    UpdateGradient();
}

void CropDialog::OnCropChanged(wxCommandEvent&)
{
    // Posted by the box when a drag ends.
    UpdateResolutionWarning();
}
