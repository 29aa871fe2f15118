// One step of a colour effect: changes a pixel's red, green and blue, each
// normally in 0 to 1. The registered transformations are templates; effects
// hold copies (Clone, CloneWithValue).
#pragma once

#include "foundation/NamedObject.h"

class ColorTransformation : public NamedObject
{
public:
    using NamedObject::NamedObject;

    // A new copy with the same value, owned by the caller.
    virtual ColorTransformation* Clone() const = 0;
    // A new one of the same kind with value; kinds without a value copy.
    virtual ColorTransformation* CloneWithValue(double value) const;
    // The kind's parameter; 0 for kinds without one.
    virtual double GetValue() const;
    virtual void Transform(double rgb[3]) const = 0;

    wxDECLARE_ABSTRACT_CLASS(ColorTransformation);
};
