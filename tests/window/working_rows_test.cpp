#include "window/working_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "window/window_model.h"

namespace torvilek {
namespace {

template <std::size_t N>
int Count(const std::array<const char*, N>& names, const std::string& name) {
    return static_cast<int>(
        std::count_if(names.begin(), names.end(), [&](const char* n) { return name == n; }));
}

// Each control of the window is in just the groups its kind, colour and place call for: the
// button and the boxes take the focus, the boxes and the labels on their row are the
// coefficients, the blue controls are what a press reveals, and the registers off the client
// area and the credit line are in none.
TEST(WorkingRows, EveryControlIsInTheGroupsItBelongsTo) {
    const WindowModel model;
    std::array<const char*, WorkingRows::kCoefficients.size()> boxes{};
    std::array<const char*, WorkingRows::kCoefficients.size()> coefficientLabels{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        boxes[i] = WorkingRows::kCoefficients[i].box;
        coefficientLabels[i] = WorkingRows::kCoefficients[i].label;
    }
    const int boxRow = model.Get(boxes[0]).top;
    for (const Control& control : model.Controls()) {
        SCOPED_TRACE(control.name);
        const bool inside = control.left < model.GetForm().clientWidth;
        const bool takesFocus =
            control.kind == ControlKind::CommandButton || control.kind == ControlKind::TextBox;
        const bool box = control.kind == ControlKind::TextBox;
        const bool blue = control.colour == Colour(kBlue);
        const bool coefficient =
            control.kind == ControlKind::Label && !blue && inside && control.top == boxRow;
        EXPECT_EQ(Count(WorkingRows::FocusOrder(), control.name), takesFocus ? 1 : 0);
        EXPECT_EQ(Count(boxes, control.name), box ? 1 : 0);
        EXPECT_EQ(Count(coefficientLabels, control.name), coefficient ? 1 : 0);
        EXPECT_EQ(Count(WorkingRows::Results(), control.name), blue && inside ? 1 : 0);
    }
}

// The coefficients are a, b and c in turn, and the focus goes through their boxes in that order.
TEST(WorkingRows, CoefficientsAndFocusGoInReadingOrder) {
    const WindowModel model;
    const char* letters[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < WorkingRows::kCoefficients.size(); ++i) {
        EXPECT_EQ(model.ReadCaption(WorkingRows::kCoefficients[i].label), letters[i]);
        EXPECT_STREQ(WorkingRows::FocusOrder()[i], WorkingRows::kCoefficients[i].box);
    }
    EXPECT_EQ(model.Get(WorkingRows::FocusOrder().back()).kind, ControlKind::CommandButton);
}

// A root row is the controls around its bar: the caption, «=» and value across it (the
// numerator and denominator are checked with the bar in the model's tests); the rows come down
// the window in turn.
TEST(WorkingRows, EachRootRowIsTheControlsAroundItsBar) {
    const WindowModel model;
    int above = 0;
    for (const WorkingRows::Root& row : WorkingRows::kRoots) {
        const Control& bar = model.Get(row.bar);
        SCOPED_TRACE(bar.name);
        EXPECT_EQ(bar.kind, ControlKind::Line);
        EXPECT_GT(bar.top, above);
        above = bar.top;
        for (const char* name : {row.caption, row.equals, row.value}) {
            const Control& part = model.Get(name);
            EXPECT_LE(part.top, bar.top) << name;
            EXPECT_GE(part.top + part.height, bar.top) << name;
        }
    }
    // The exponent sits above its line's text.
    EXPECT_LT(model.Get(WorkingRows::kExponent).top, model.Get(WorkingRows::kDiscriminant).top);
}

}  // namespace
}  // namespace torvilek

namespace torvilek {
namespace {

// The registers the working writes and reads back are hidden labels off the client area, four
// different ones.
TEST(WorkingRows, RegistersAreHiddenLabelsOffTheClientArea) {
    const WindowModel model;
    const WorkingRows::Registers& r = WorkingRows::kRegisters;
    const std::array<const char*, 4> registers = {r.bSign, r.discriminant, r.discriminantSign,
                                                  r.squareRoot};
    for (const char* name : registers) {
        SCOPED_TRACE(name);
        const Control& control = model.Get(name);
        EXPECT_EQ(control.kind, ControlKind::Label);
        EXPECT_GE(control.left, model.GetForm().clientWidth);
        EXPECT_FALSE(control.visible);
        EXPECT_EQ(Count(registers, name), 1);
        EXPECT_EQ(Count(WorkingRows::Results(), name), 0);
    }
}

}  // namespace
}  // namespace torvilek
