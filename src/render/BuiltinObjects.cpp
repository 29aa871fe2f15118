/*
 * Fills the object directory with one template of each built-in rotation, mirror, colour
 * transformation, shape and edge gradient, and looks them up by category and key. Lookups pass the
 * wanted class, so a key that holds an object of another class gives null. Colour transformations
 * are handed out as clones, while the other finders return the shared registered object.
 */
#include "render/BuiltinObjects.h"

#include "foundation/ObjectDirectory.h"
#include "render/ContrastTransformation.h"
#include "render/EllipseShape.h"
#include "render/FlowerShape.h"
#include "render/GammaTransformation.h"
#include "render/Gradient.h"
#include "render/GrayscaleTransformation.h"
#include "render/HeartShape.h"
#include "render/MirrorBothEffect.h"
#include "render/MirrorHEffect.h"
#include "render/MirrorVEffect.h"
#include "render/RectangleShape.h"
#include "render/Rotate180Effect.h"
#include "render/Rotate270Effect.h"
#include "render/Rotate90Effect.h"
#include "render/SepiaTransformation.h"
#include "render/StarShape.h"

#include <atomic>

// These strings are the category names used in the directory, so changing one changes where its
// objects are filed.
const wxString kRotateCategory("rotate");
const wxString kMirrorCategory("mirror");
const wxString kColorCategory("color");
const wxString kShapeCategory("shape");
const wxString kGradientCategory("gradient");

namespace {

struct EdgeWord {
    int edge;
    const char* initial;
    const char* word;
};

// In the order the keys and names spell them.
const EdgeWord kEdgeWords[] = {
    {Gradient::kLeft, "l", "left"},
    {Gradient::kRight, "r", "right"},
    {Gradient::kTop, "t", "top"},
    {Gradient::kBottom, "b", "bottom"},
};

void Register(const wxString& category, const char* key, wxObject* object)
{
    ObjectDirectory::Register(category, key, object);
}

// One gradient for every non-empty set of edges, keyed by the edges'
// initials ("lt") and named by their words ("left-top").
void RegisterGradients()
{
    // Each value from 1 to 15 is tested against every edge's flag; the matching initials and words
    // are joined in the table's order, so the left and top flags together give key "lt" and name
    // "left-top".
    for (int edges = 1; edges <= 15; ++edges) {
        wxString key;
        wxString name;
        for (const EdgeWord& word : kEdgeWords) {
            if (!(edges & word.edge))
                continue;
            key += word.initial;
            // A dash goes only between words, never before the first one.
            name += name.empty() ? wxString(word.word) : "-" + wxString(word.word);
        }
        ObjectDirectory::Register(kGradientCategory, key, new Gradient(name, edges));
    }
}

template <class T>
T* FindAs(const wxString& category, const wxString& key)
{
    // The class info lets the directory reject an object of another class, which keeps the
    // static_cast from mistyping it.
    return static_cast<T*>(ObjectDirectory::Find(category, key, wxCLASSINFO(T)));
}

}

void RegisterBuiltinObjects()
{
    static std::atomic<bool> registered{false};
    // exchange returns the old value, so only the call that first turns the flag to true registers
    // anything.
    if (registered.exchange(true))
        return;
    Register(kRotateCategory, "right", new Rotate90Effect);
    Register(kRotateCategory, "180", new Rotate180Effect);
    Register(kRotateCategory, "left", new Rotate270Effect);
    Register(kMirrorCategory, "h", new MirrorHEffect);
    Register(kMirrorCategory, "v", new MirrorVEffect);
    Register(kMirrorCategory, "both", new MirrorBothEffect);
    Register(kColorCategory, "grayscale", new GrayscaleTransformation);
    Register(kColorCategory, "sepia", new SepiaTransformation);
    // Brightness and contrast are registered with value 0 as templates;
    // CreateColorTransformationWithValue makes copies with a real value.
    Register(kColorCategory, "brightness", new GammaTransformation(0.0));
    Register(kColorCategory, "contrast", new ContrastTransformation(0.0));
    Register(kShapeCategory, "ellipse", new EllipseShape);
    Register(kShapeCategory, "heart", new HeartShape);
    Register(kShapeCategory, "star", new StarShape);
    Register(kShapeCategory, "rounded", new RectangleShape);
    Register(kShapeCategory, "flower", new FlowerShape);
    RegisterGradients();
}

void RegisterShape(Shape* shape)
{
    // The key is the shape's own name, not a fixed string.
    ObjectDirectory::Register(kShapeCategory, shape->GetName(), shape);
}

ImageRotation* FindImageRotation(const wxString& key)
{
    return FindAs<ImageRotation>(kRotateCategory, key);
}

ImageMirror* FindImageMirror(const wxString& key)
{
    return FindAs<ImageMirror>(kMirrorCategory, key);
}

Shape* FindShape(const wxString& key)
{
    return FindAs<Shape>(kShapeCategory, key);
}

Gradient* FindGradient(const wxString& key)
{
    return FindAs<Gradient>(kGradientCategory, key);
}

ColorTransformation* CreateColorTransformation(const wxString& key)
{
    const ColorTransformation* found = FindAs<ColorTransformation>(kColorCategory, key);
    // The caller gets a copy, so the template in the directory is never changed or deleted through
    // it.
    return found ? found->Clone() : nullptr;
}

ColorTransformation* CreateColorTransformationWithValue(const wxString& key, double value)
{
    const ColorTransformation* found = FindAs<ColorTransformation>(kColorCategory, key);
    return found ? found->CloneWithValue(value) : nullptr;
}
