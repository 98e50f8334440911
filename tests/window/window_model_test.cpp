/*
 * Checks the window as it starts and how the model keeps track of later changes. The first tests
 * compare the places, colours and visibility of the controls with the form and with one another,
 * so moving one in the starting table can fail here. The later ones change a fresh model through
 * its setters and then call TakeChanges, which hands over the changed names and leaves none for
 * the next call. The last covers names and kinds the model must refuse.
 */
#include "window/window_model.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "window/working_rows.h"

namespace torvilek {
namespace {

TEST(WindowModel, StartsWithThirtyUniquelyNamedControls) {
    const WindowModel model;
    // A set drops duplicates, so its size of 30 beside the 30 controls proves that no name occurs
    // twice.
    std::set<std::string> names;
    for (const Control& control : model.Controls()) {
        names.insert(control.name);
    }
    EXPECT_EQ(model.Controls().size(), 30u);
    EXPECT_EQ(names.size(), 30u);
    EXPECT_EQ(model.GetForm().caption, "Торвилек");
    // The button strip runs down the whole client area, which holds the three boxes.
    EXPECT_EQ(model.GetForm().clientHeight, model.Get("Command1").height);
    const Control& last = model.Get("Text3");
    EXPECT_GE(model.GetForm().clientWidth, last.left + last.width);
}

TEST(WindowModel, BeforeThePressOnlyTheInputsTheButtonAndTheCreditShow) {
    const WindowModel model;
    // Eight names; each of the other 22 controls must be hidden, so a new control that starts
    // visible has to be added here.
    const std::set<std::string> shown{"Command1", "Text1",  "Text2",  "Text3",
                                      "Label2",   "Label3", "Label4", "Label24"};
    for (const Control& control : model.Controls()) {
        EXPECT_EQ(control.visible, shown.contains(control.name)) << control.name;
    }
}

TEST(WindowModel, RegistersLieOutsideTheClientAreaAndResultsAreBlue) {
    const WindowModel model;
    for (const char* name : {"Label1", "Label5", "Label12", "Label17", "Label18"}) {
        // A left edge at or past the client width keeps the whole control out of sight, even if it
        // were made visible.
        EXPECT_GE(model.Get(name).left, model.GetForm().clientWidth) << name;
    }
    for (const char* name : {"Label7", "Label6", "Label23", "Label9", "Label10", "Label11",
                             "Label13", "Label14", "Label15", "Label22", "Line1", "Line2"}) {
        EXPECT_EQ(model.Get(name).colour, Colour(kBlue)) << name;
    }
    EXPECT_FALSE(model.Get("Label24").colour.has_value());
}

// Each bar lies between its numerator and denominator and spans both as the window starts.
TEST(WindowModel, FractionBarsSpanTheirNumeratorsAndDenominators) {
    const WindowModel model;
    // The rows come from WorkingRows, so a root row added there is checked here too.
    for (const WorkingRows::Root& row : WorkingRows::kRoots) {
        const char* barName = row.bar;
        const char* numeratorName = row.numerator;
        const char* denominatorName = row.denominator;
        SCOPED_TRACE(barName);
        const Control& bar = model.Get(barName);
        EXPECT_EQ(bar.height, 0);  // level
        for (const char* name : {numeratorName, denominatorName}) {
            const Control& part = model.Get(name);
            // For Line1 the bar runs from 960 to 2400 and its numerator from 1380 to 1995. The
            // numerator ends at 1320 + 195 = 1515, above the bar at 1560, and the denominator
            // starts below it at 1605.
            EXPECT_LE(bar.left, part.left) << name;
            EXPECT_GE(bar.left + bar.width, part.left + part.width) << name;
            EXPECT_TRUE(part.centred) << name;
        }
        EXPECT_LE(model.Get(numeratorName).top + model.Get(numeratorName).height, bar.top);
        EXPECT_GE(model.Get(denominatorName).top, bar.top);
    }
}

TEST(WindowModel, ReportsEachChangedControlOnceInDrawingOrder) {
    WindowModel model;
    model.SetCaption("Label5", "1");
    model.Show("Label6");
    model.Show("Label23");
    model.SetCaption("Label5", "2");
    model.SetCaption("Label11", "");  // already empty: nothing to redraw
    model.Show("Command1");           // already shown
    // Label5 was changed first and twice, yet it comes once and last, because the order is that of
    // the control table and not of the calls.
    EXPECT_EQ(model.TakeChanges(), (std::vector<std::string>{"Label6", "Label23", "Label5"}));
    EXPECT_TRUE(model.TakeChanges().empty());
    EXPECT_TRUE(model.Get("Label23").visible);
    EXPECT_TRUE(model.Get("Label6").visible);
}

// What counts is the difference from the last report, not the fact that a setter ran: "" to "6"
// and back to "" leaves nothing to redraw. The same holds for the exponent's position, 0 to 7 and
// back.
TEST(WindowModel, DoesNotReportACaptionThatEndsWhereItStarted) {
    WindowModel model;
    model.SetCaption("Label11", "6");
    model.SetCaption("Label11", "");
    model.SetExponentAfter("Label6", 7);
    model.SetExponentAfter("Label6", 0);
    EXPECT_TRUE(model.TakeChanges().empty());
}

TEST(WindowModel, KeepsTypedTextExactlyAndDoesNotReportIt) {
    WindowModel model;
    // The leading space must survive: the model may repair bytes that are not UTF-8 but must not
    // trim.
    model.SetText("Text2", " -7");
    EXPECT_EQ(model.ReadText("Text2"), " -7");
    EXPECT_TRUE(model.TakeChanges().empty());
}

TEST(WindowModel, RejectsNamesAndKindsItDoesNotHave) {
    WindowModel model;
    // Label25 is one past the highest label number. The three calls after it name controls that
    // exist but are of the wrong kind: captions are not set on text boxes, and text is neither
    // read from nor written to labels.
    EXPECT_THROW(model.Get("Label25"), std::invalid_argument);
    EXPECT_THROW(model.SetCaption("Text1", "x"), std::invalid_argument);
    EXPECT_THROW(model.ReadText("Label1"), std::invalid_argument);
    EXPECT_THROW(model.SetText("Label1", "x"), std::invalid_argument);
}

}  // namespace
}  // namespace torvilek
