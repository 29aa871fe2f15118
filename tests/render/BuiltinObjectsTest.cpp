/*
 * Checks that one registration call files every built-in rotation, mirror, colour transformation,
 * shape and gradient in the shared object directory under a category and a key. The typed finders
 * look up a key and answer null for unknown keys or objects of the wrong class, and colour
 * transformations come back as new objects the caller owns. Registering a second time must keep
 * the objects already filed. Tests that put their own objects into the directory put back what was
 * there before they end, since the directory outlives each test.
 */
#include "render/BuiltinObjects.h"

#include "foundation/ObjectDirectory.h"
#include "render/ColorTransformation.h"
#include "render/ContrastTransformation.h"
#include "render/EllipseShape.h"
#include "render/FlowerShape.h"
#include "render/GammaTransformation.h"
#include "render/Gradient.h"
#include "render/GrayscaleTransformation.h"
#include "render/HeartShape.h"
#include "render/ImageMirror.h"
#include "render/ImageRotation.h"
#include "render/MirrorBothEffect.h"
#include "render/MirrorHEffect.h"
#include "render/MirrorVEffect.h"
#include "render/RectangleShape.h"
#include "render/Rotate180Effect.h"
#include "render/Rotate270Effect.h"
#include "render/Rotate90Effect.h"
#include "render/SepiaTransformation.h"
#include "render/StarShape.h"

#include <gtest/gtest.h>

#include <memory>

TEST(BuiltinObjectsTest, RegistersEachObjectUnderItsKey)
{
    RegisterBuiltinObjects();
    // One expected entry: where it is filed and the class its object must have.
    const struct {
        const char* category;
        const char* key;
        wxClassInfo* kind;
    } cases[] = {
        {"rotate", "right", wxCLASSINFO(Rotate90Effect)},   {"rotate", "180", wxCLASSINFO(Rotate180Effect)},
        {"rotate", "left", wxCLASSINFO(Rotate270Effect)},   {"mirror", "h", wxCLASSINFO(MirrorHEffect)},
        {"mirror", "v", wxCLASSINFO(MirrorVEffect)},        {"mirror", "both", wxCLASSINFO(MirrorBothEffect)},
        {"color", "grayscale", wxCLASSINFO(GrayscaleTransformation)},
        {"color", "sepia", wxCLASSINFO(SepiaTransformation)},
        {"color", "brightness", wxCLASSINFO(GammaTransformation)},
        {"color", "contrast", wxCLASSINFO(ContrastTransformation)},
        {"shape", "ellipse", wxCLASSINFO(EllipseShape)},    {"shape", "heart", wxCLASSINFO(HeartShape)},
        {"shape", "star", wxCLASSINFO(StarShape)},          {"shape", "rounded", wxCLASSINFO(RectangleShape)},
        {"shape", "flower", wxCLASSINFO(FlowerShape)},
    };
    for (const auto& c : cases) {
        // The class info is passed along with the key, so the look-up only finds an object of that
        // class.
        wxObject* found = ObjectDirectory::Find(c.category, c.key, c.kind);
        ASSERT_NE(found, nullptr) << c.category << "/" << c.key;
        // The directory also knows each object by the key it was filed under.
        EXPECT_EQ(ObjectDirectory::GetName(found), c.key);
    }
    EXPECT_EQ(FindImageRotation("right")->GetDisplayName(), "rechts");
    EXPECT_EQ(FindImageMirror("both")->GetDisplayName(), "beides");
    // The brightness object filed in the directory starts at a value of 0.
    EXPECT_DOUBLE_EQ(static_cast<ColorTransformation*>(ObjectDirectory::Find("color", "brightness", wxCLASSINFO(ColorTransformation)))->GetValue(), 0.0);
}

TEST(BuiltinObjectsTest, RegistersAGradientForEveryEdgeSet)
{
    RegisterBuiltinObjects();
    const struct {
        const char* key;
        const char* name;
    } cases[] = {
        {"l", "left"},           {"r", "right"},         {"lr", "left-right"},
        {"t", "top"},            {"lt", "left-top"},     {"rt", "right-top"},
        {"lrt", "left-right-top"}, {"b", "bottom"},      {"lb", "left-bottom"},
        {"rb", "right-bottom"},  {"lrb", "left-right-bottom"}, {"tb", "top-bottom"},
        {"ltb", "left-top-bottom"}, {"rtb", "right-top-bottom"}, {"lrtb", "left-right-top-bottom"},
    };
    // The keys are listed in the order their edge sets count up. Taking l as 1, r as 2, t as 4 and
    // b as 8, for example "lt" is 1 + 4 = 5 and "lrtb" is 15, so the running counter is each key's
    // expected edge value.
    int edges = 0;
    for (const auto& c : cases) {
        ++edges;
        const Gradient* gradient = FindGradient(c.key);
        ASSERT_NE(gradient, nullptr) << c.key;
        EXPECT_EQ(gradient->GetName(), c.name);
        // For gradients the display name is the same as the name.
        EXPECT_EQ(gradient->GetDisplayName(), c.name);
        EXPECT_EQ(gradient->GetEdges(), edges) << c.key;
    }
    // Letters in another order than l, r, t, b name no gradient, and neither does the empty key.
    EXPECT_EQ(FindGradient("tl"), nullptr);
    EXPECT_EQ(FindGradient(""), nullptr);
}

TEST(BuiltinObjectsTest, SecondRegistrationChangesNothing)
{
    RegisterBuiltinObjects();
    ImageRotation* right = FindImageRotation("right");
    Gradient* lt = FindGradient("lt");
    // A second call must leave the filed objects as they are, so pointers held from the first call
    // stay valid.
    RegisterBuiltinObjects();
    EXPECT_EQ(FindImageRotation("right"), right);
    EXPECT_EQ(FindGradient("lt"), lt);
}

TEST(BuiltinObjectsTest, FindersAnswerNullForUnknownKeysAndOtherClasses)
{
    RegisterBuiltinObjects();
    EXPECT_EQ(FindImageRotation("none"), nullptr);
    EXPECT_EQ(FindImageMirror("none"), nullptr);
    EXPECT_EQ(FindShape(""), nullptr);
    EXPECT_EQ(FindShape("square"), nullptr);
    // An unknown key gives null both with and without a value.
    EXPECT_EQ(CreateColorTransformation("negative"), nullptr);
    EXPECT_EQ(CreateColorTransformationWithValue("negative", 1.0), nullptr);
    // A mirror under a rotation key is not a rotation.
    ObjectDirectory::Register("rotate", "test-mirror", FindImageMirror("h"));
    EXPECT_EQ(FindImageRotation("test-mirror"), nullptr);
    // Null is put back under the key so that the test mirror does not stay in the shared
    // directory.
    ObjectDirectory::Register("rotate", "test-mirror", nullptr);
}

TEST(BuiltinObjectsTest, ColourTransformationsAreNewCopies)
{
    RegisterBuiltinObjects();
    // This is the object filed in the directory. The one made below must be a separate object of
    // the same class.
    wxObject* registered = ObjectDirectory::Find("color", "contrast", wxCLASSINFO(ContrastTransformation));
    // The caller owns what the create functions return, so it is held in a unique_ptr.
    std::unique_ptr<ColorTransformation> contrast(CreateColorTransformationWithValue("contrast", 0.2));
    ASSERT_NE(contrast, nullptr);
    EXPECT_NE(contrast.get(), registered);
    EXPECT_TRUE(contrast->IsKindOf(wxCLASSINFO(ContrastTransformation)));
    EXPECT_DOUBLE_EQ(contrast->GetValue(), 0.2);

    std::unique_ptr<ColorTransformation> first(CreateColorTransformation("sepia"));
    std::unique_ptr<ColorTransformation> second(CreateColorTransformation("sepia"));
    ASSERT_NE(first, nullptr);
    // Each call makes its own object, even for the same key.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(second->IsKindOf(wxCLASSINFO(SepiaTransformation)));
}

namespace {
// A shape of the resources, as the resource registry makes them.
class ResourceShape : public Shape
{
public:
    // Every override answers a fixed value and draws no outline, since the test only needs
    // something the registry accepts as a shape.
    explicit ResourceShape(const wxString& name) : Shape(name) {}
    bool CanDrawWithAGG() const override { return true; }
    bool MasksWithOwnOutline() const override { return true; }
    bool IsColored() const override { return false; }
    bool IsOnTop() const override { return false; }
    void EmitOutline(VertexSink&, const wxRect&) const override {}
};
}

// A shape of the resources named like a built-in key takes its place.
TEST(BuiltinObjectsTest, ResourceShapeReplacesTheBuiltInOne)
{
    RegisterBuiltinObjects();
    Shape* builtin = FindShape("heart");
    ResourceShape heart("heart");
    ResourceShape frame("frame");
    // Registering under an existing key replaces the built-in object, and a new key is simply
    // added.
    RegisterShape(&heart);
    RegisterShape(&frame);
    EXPECT_EQ(FindShape("heart"), &heart);
    EXPECT_EQ(FindShape("frame"), &frame);
    // Both shapes are locals that end with the test, so the built-in heart is filed again and the
    // new key is set to null.
    ObjectDirectory::Register("shape", "heart", builtin);
    ObjectDirectory::Register("shape", "frame", nullptr);
}
