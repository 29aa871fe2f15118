// The shared drawing objects built into the program: rotations, mirrors,
// colour transformations, shapes and edge gradients, each registered once in
// the object directory under a category and a short key. Book files store
// the key; the finders give the object back (null for an unknown key or an
// object of another class) and never create one. Registration happens on the
// GUI thread during start-up; the objects live until the process ends.
#pragma once

#include <wx/string.h>

class ColorTransformation;
class Gradient;
class ImageMirror;
class ImageRotation;
class Shape;

extern const wxString kRotateCategory;   // "rotate"
extern const wxString kMirrorCategory;   // "mirror"
extern const wxString kColorCategory;    // "color"
extern const wxString kShapeCategory;    // "shape"
extern const wxString kGradientCategory; // "gradient"

// Registers the built-in objects; later calls do nothing.
void RegisterBuiltinObjects();
// Registers a shape of the resources under its name, replacing a built-in
// shape of that key.
void RegisterShape(Shape* shape);

ImageRotation* FindImageRotation(const wxString& key);
ImageMirror* FindImageMirror(const wxString& key);
Shape* FindShape(const wxString& key);
Gradient* FindGradient(const wxString& key);
// New copies of the registered colour transformation, owned by the caller;
// null for an unknown key.
ColorTransformation* CreateColorTransformation(const wxString& key);
ColorTransformation* CreateColorTransformationWithValue(const wxString& key, double value);
