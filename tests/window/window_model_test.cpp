#include "window_model.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace torvilek {
namespace {

TEST(WindowModel, StartsWithThirtyUniquelyNamedControls) {
    const WindowModel model;
    std::set<std::string> names;
    for (const Control& control : model.Controls()) {
        names.insert(control.name);
    }
    EXPECT_EQ(model.Controls().size(), 30u);
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(model.GetForm().caption, "Торвилек");
    EXPECT_EQ(model.GetForm().clientWidth, 3405);
    EXPECT_EQ(model.GetForm().clientHeight, 3135);
}

TEST(WindowModel, BeforeThePressOnlyTheInputsTheButtonAndTheCreditShow) {
    const WindowModel model;
    const std::set<std::string> shown{"Command1", "Text1",  "Text2",  "Text3",
                                      "Label2",   "Label3", "Label4", "Label24"};
    for (const Control& control : model.Controls()) {
        EXPECT_EQ(control.visible, shown.contains(control.name)) << control.name;
    }
}

TEST(WindowModel, RegistersLieOutsideTheClientAreaAndResultsAreBlue) {
    const WindowModel model;
    for (const char* name : {"Label1", "Label5", "Label12", "Label17", "Label18"}) {
        EXPECT_EQ(model.Get(name).left, 6600) << name;
        EXPECT_GT(model.Get(name).left, model.GetForm().clientWidth) << name;
    }
    for (const char* name : {"Label7", "Label6", "Label23", "Label9", "Label10", "Label11",
                             "Label13", "Label14", "Label15", "Label22", "Line1", "Line2"}) {
        EXPECT_EQ(model.Get(name).colour, Colour(kBlue)) << name;
    }
    EXPECT_FALSE(model.Get("Label24").colour.has_value());
}

TEST(WindowModel, KeepsTheLookOfTheTable) {
    const WindowModel model;
    const Control& line = model.Get("Label6");
    EXPECT_EQ(line.caption, "D =  7");
    EXPECT_EQ(line.font, (Font{Font::Face::Body, false}));
    EXPECT_TRUE(line.autoSize && line.clear && !line.centred);
    const Control& numerator = model.Get("Label9");
    EXPECT_TRUE(numerator.autoSize && numerator.clear && numerator.centred);
    EXPECT_EQ(model.Get("Label7").font, (Font{Font::Face::Body, true}));
    EXPECT_EQ(model.Get("Label23").left, 960);
    EXPECT_EQ(model.Get("Label23").top, 840);
    EXPECT_EQ(model.Get("Label12").caption, "1");
    EXPECT_EQ(model.Get("Command1").kind, ControlKind::CommandButton);
    EXPECT_EQ(model.Get("Command1").height, 3135);
    const Control& bar = model.Get("Line2");
    EXPECT_EQ(bar.kind, ControlKind::Line);
    EXPECT_EQ(bar.left, 960);
    EXPECT_EQ(bar.left + bar.width, 2400);
    EXPECT_EQ(bar.top, 2160);
    EXPECT_EQ(bar.height, 0);
    EXPECT_TRUE(model.Get("Text2").centred);
    EXPECT_EQ(model.ReadText("Text3"), "12");
}

TEST(WindowModel, ReportsEachChangedControlOnceInDrawingOrder) {
    WindowModel model;
    model.SetCaption("Label5", "1");
    model.Show("Label6");
    model.SetLeft("Label23", 1180.0f);
    model.SetCaption("Label5", "2");
    model.SetCaption("Label11", "");  // already empty: nothing to redraw
    model.Show("Command1");           // already shown
    EXPECT_EQ(model.TakeChanges(), (std::vector<std::string>{"Label6", "Label23", "Label5"}));
    EXPECT_TRUE(model.TakeChanges().empty());
    EXPECT_EQ(model.Get("Label23").left, 1180);
    EXPECT_TRUE(model.Get("Label6").visible);
}

TEST(WindowModel, DoesNotReportACaptionThatEndsWhereItStarted) {
    WindowModel model;
    model.SetCaption("Label11", "6");
    model.SetCaption("Label11", "");
    model.SetLeft("Label23", 1180.0f);
    model.SetLeft("Label23", 960.0f);
    EXPECT_TRUE(model.TakeChanges().empty());
}

TEST(WindowModel, KeepsTypedTextExactlyAndDoesNotReportIt) {
    WindowModel model;
    model.SetText("Text2", " -7");
    EXPECT_EQ(model.ReadText("Text2"), " -7");
    EXPECT_TRUE(model.TakeChanges().empty());
}

TEST(WindowModel, RejectsNamesAndKindsItDoesNotHave) {
    WindowModel model;
    EXPECT_THROW(model.Get("Label25"), std::invalid_argument);
    EXPECT_THROW(model.SetCaption("Text1", "x"), std::invalid_argument);
    EXPECT_THROW(model.ReadText("Label1"), std::invalid_argument);
    EXPECT_THROW(model.SetText("Label1", "x"), std::invalid_argument);
}

}  // namespace
}  // namespace torvilek
