/*
 * Compares the platform's own way of asking whether a component is of some kind with the
 * language's dynamic_cast, for every pairing of a set of components and kinds. The components come
 * from a canvas built out of JSON, plus one of a kind declared here and added in code. Both
 * answers must be the same pointer, not just both null or both set. The last checks look up an
 * enabled component on a node by a base kind.
 */
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/UiTree.h"

namespace platform {
namespace {

// Kinds that do not list themselves, two steps below one that does.
class Caption : public Text {};
class Heading final : public Caption {};

using UiTree = UiFixture;

template <class Kind>
void ExpectTakenAsACastTakesIt(Component* component) {
    // Comparing addresses matters where a kind has several bases, as a base may lie at another
    // address than the whole object. The message tests for null first, because typeid of a null
    // object would throw.
    EXPECT_EQ(ComponentAs<Kind>(component), dynamic_cast<Kind*>(component))
        << TypeName<Kind>() << " of " << (component ? typeid(*component).name() : "nothing");
}

template <class... Kinds>
void ExpectEachTakenAsACastTakesIt(Component* component) {
    (ExpectTakenAsACastTakesIt<Kinds>(component), ...);
}

TEST_F(UiTree, AComponentIsTakenForEveryKindItIsAndForNoOther) {
    const Ref<Node> canvas = BuildCanvas(R"({"name": "Image", "Image": {}}, {"name": "Text", "Text": {}},
                                            {"name": "Heading"},
                                            {"name": "Button", "Button": {}}, {"name": "Slider", "Slider": {}},
                                            {"name": "Group", "CanvasGroup": {}})");
    canvas->Find("Heading")->Add<Heading>();
    Runtime::Step();
    // Starts with a null, which must be taken for no kind and must not be read.
    std::vector<Component*> components = {nullptr};
    for (const char* name : {"Image", "Text", "Heading", "Button", "Slider", "Group"}) {
        std::ranges::copy(canvas->Find(name)->RawComponents(), std::back_inserter(components));
    }
    for (Component* component : components) {
        // Abstract steps, final kinds and handler interfaces are all asked of each component, so
        // wrong matches show up as well as missed ones.
        ExpectEachTakenAsACastTakesIt<Component, Widget, Graphic, Text, Caption, Heading, Image, Selectable, Button,
                                      Slider, PointerHandler, DragHandler, CanvasGroup>(component);
    }
    // Across two unlisted steps, and past the second base of a kind that has two.
    EXPECT_TRUE(EnabledOn<Graphic>(*canvas->Find("Heading")));
    EXPECT_EQ(EnabledOn<Selectable>(*canvas->Find("Slider")), canvas->Find("Slider")->Get<Slider>().Get());
    // This node has a button and nothing that draws, and a Button is not a Graphic.
    EXPECT_FALSE(EnabledOn<Graphic>(*canvas->Find("Button")));
}

}  // namespace
}  // namespace platform
