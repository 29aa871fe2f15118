// The colour effect of a photo: up to nine colour transformations applied to
// every pixel in order (the picture dialog makes grey scale, sepia, contrast
// and brightness; a book file may list any number, and those past the ninth
// are ignored). The effect owns its transformations.
#pragma once

#include "render/ImageEffect.h"

#include <array>
#include <memory>

class ColorTransformation;

class ColorEffect : public ImageEffect
{
public:
    // Ten slots, kept null-terminated, so at most nine transformations.
    static constexpr size_t kSlots = 10;
    static constexpr size_t kMaxTransformations = kSlots - 1;

    ColorEffect();
    ~ColorEffect() override;

    // Takes over transformation (null is ignored). When nine are held
    // already, the new one is deleted and the effect stays as it is.
    void AddTransformation(ColorTransformation* transformation);
    // The transformation at index, null past the last one.
    ColorTransformation* GetTransformation(size_t index) const;
    size_t GetTransformationCount() const;

    ImageEffect* Clone() const override;
    // A new picture of the same size: each pixel's channels go through every
    // transformation and are clamped to 0..255. The alpha channel and the
    // mask colour are carried over unchanged, so what was transparent stays
    // so and keeps its colour.
    wxImage Apply(const wxImage& picture) const override;

private:
    std::array<std::unique_ptr<ColorTransformation>, kSlots> m_transformations;

    wxDECLARE_ABSTRACT_CLASS(ColorEffect);
};
