/*
 * Drives the shaft geometry checks with typed box texts and no window, then tests the helpers that
 * fill the boxes. Each check starts from a set of plain boxes that passes, spoils one or a few of
 * them and reads both the result and the messages collected by a scripted service. The checks take
 * the boxes by reference and may rewrite them, so several tests look at the boxes again after the
 * call. The later tests cover the preview's fallback to stored values, the moment of inertia
 * worked out from the section, and the pick lists and captions for each unit system.
 */
#include "InputTestProject.h"

#include "input/BoxNumbers.h"
#include "input/GeometryChecks.h"
#include "input/GeometryUnits.h"

#include "model/FieldMessages.h"
#include "model/ScriptedMessageService.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>

namespace fundara {
namespace {

using testing::PlainShaftBoxes;
namespace msg = geometry_message;

// One row of the table below. A row states only how it differs from the plain boxes, so a change
// to the plain values can shift the sums that the rows rely on.
struct CheckCase {
    const char* name;
    std::function<void(GeometryBoxes&)> edit;
    int16_t inputUnits;
    bool steelCasing;
    bool passes;
    std::string firstMessage;  // "" when none is shown
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CheckCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// The fixture holds no state: boxes, messages and the out value are made anew in the test body, so
// no row can influence another.
class GeometryCheckTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(GeometryCheckTable, StopsOrPassesWithItsMessage)
{
    const CheckCase& c = GetParam();
    GeometryBoxes boxes = PlainShaftBoxes();
    c.edit(boxes);
    ScriptedMessageService messages;
    int16_t typeDependent = 0;
    // The two braced values are the input units and the steel casing switch. The boxes go in as
    // edited and may come back changed, but this table looks only at the result and the first
    // message.
    EXPECT_EQ(ValidateShaftGeometry(boxes, {c.inputUnits, c.steelCasing}, typeDependent, messages), c.passes);
    if (c.firstMessage.empty()) {
        // The text after << is evaluated only when the expectation fails, which means the list has
        // an entry, so front() is never called on an empty list.
        EXPECT_TRUE(messages.Messages().empty()) << messages.Messages().front().text;
    } else {
        // ASSERT leaves the test here when nothing was said; the next line would otherwise call
        // front() on an empty list.
        ASSERT_FALSE(messages.Messages().empty());
        // Only the first message is compared. Rows that ask a question queue no answer and still
        // expect to pass, so an unanswered question counts as consent.
        EXPECT_EQ(messages.Messages().front().text, c.firstMessage);
    }
}

// The name of a row becomes part of the test's name through the last argument, so names must be
// unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Checks, GeometryCheckTable,
    ::testing::Values(
        CheckCase{"plain", [](GeometryBoxes&) {}, 0, false, true, ""},
        CheckCase{"no_type", [](GeometryBoxes& b) { b.shaftType = -1; }, 0, false, false,
                  std::string(msg::kSelectShaftType)},
        CheckCase{"no_diameter", [](GeometryBoxes& b) { b.shaftDiameter = ""; }, 0, false, false,
                  std::string(msg::kShaftDiameterZero)},
        CheckCase{"tall_bell_no_height",
                  [](GeometryBoxes& b) {
                      // The bell is wider than the shaft (8 against 4) but the plain boxes give it
                      // no height, which is refused. A bell narrower than the shaft and without
                      // height is dropped instead, as FlatBellNarrowerThanTheShaftIsNoBell shows.
                      b.shaftDiameter = "4";
                      b.bellDiameter = "8";
                  },
                  0, false, false, std::string(msg::kBellHeightZero)},
        CheckCase{"caisson_without_wall",
                  [](GeometryBoxes& b) {
                      // For a caisson the bell diameter box holds the wall thickness, in inches or
                      // millimetres rather than feet or metres. An empty box is refused here,
                      // while for a drilled shaft it becomes zero.
                      b.shaftType = kSteelCaisson;
                      b.bellDiameter = "";
                  },
                  0, false, false, std::string(msg::kCaissonThicknessZero)},
        // 3 ft across: an 18 in wall fills it, a 19 in one would pass the centre.
        CheckCase{"caisson_wall_filling_it",
                  [](GeometryBoxes& b) {
                      b.shaftType = kSteelCaisson;
                      b.bellDiameter = "18";
                  },
                  0, false, true, ""},
        CheckCase{"caisson_wall_beyond_the_radius",
                  [](GeometryBoxes& b) {
                      b.shaftType = kSteelCaisson;
                      // The limit in the message is worked out from the diameter box: 3 ft is 36
                      // in across, so the radius is 18 in and 19 is one too many.
                      b.bellDiameter = "19";
                  },
                  0, false, false,
                  "Caisson Thickness (in):\nThe caisson wall cannot be thicker than the caisson's radius (18 in)."},
        CheckCase{"nothing_below_zone", [](GeometryBoxes& b) { b.lengthBelowZone = "0"; }, 0, false, false,
                  std::string(msg::kLengthBelowZero)},
        CheckCase{"no_inertia",
                  [](GeometryBoxes& b) {
                      // With the switch off the inertia is the user's own number, so an empty box
                      // is an error and is not filled in from the section.
                      b.typeDependentInertia = false;
                      b.momentOfInertia = "";
                  },
                  0, false, false, std::string(msg::kInertiaMissing)},
        CheckCase{"casing_below_tip", [](GeometryBoxes& b) { b.casingLength = "33"; }, 0, true, false,
                  std::string(msg::kCasingTooLong)},
        // Zone 2, 18 below, bell 2 high: a casing of 20 reaches the tip but
        // runs into the bell (18 < 20).
        CheckCase{"casing_into_bell",
                  [](GeometryBoxes& b) {
                      // The bell is wider than the shaft and has a height, so neither bell check
                      // speaks first and the casing check is reached.
                      b.bellDiameter = "5";
                      b.bellHeight = "2";
                      b.lengthBelowZone = "18";
                      b.casingLength = "20";
                  },
                  0, true, false, std::string(msg::kCasingIntoBell)},
        CheckCase{"casing_ignored_without_switch", [](GeometryBoxes& b) { b.casingLength = "33"; }, 0, false, true,
                  ""},
        CheckCase{"lone_point", [](GeometryBoxes& b) { b.lengthBelowZone = "."; }, 0, false, false,
                  "Length Below Neglected Soil Resistance Zone (Ft):\n" + std::string(kNotANumberMessage)},
        CheckCase{"two_points", [](GeometryBoxes& b) { b.bellHeight = "1.2.3"; }, 0, false, false,
                  "Bell Height (Ft):\n" + std::string(kNotANumberMessage)},
        CheckCase{"negative_length_below_zone", [](GeometryBoxes& b) { b.lengthBelowZone = "-20"; }, 1, false,
                  false, "Length Below Neglected Soil Resistance Zone (M):\n" + std::string(kNegativeValueMessage)},
        CheckCase{"negative_water_table", [](GeometryBoxes& b) { b.waterTable = "-2"; }, 0, false, false,
                  "Water Table Below Grade (Ft):\n" + std::string(kNegativeValueMessage)},
        CheckCase{"negative_inertia", [](GeometryBoxes& b) { b.momentOfInertia = "-4"; }, 0, false, false,
                  "Moment of Inertia (Ft^4):\n" + std::string(kNegativeValueMessage)},
        CheckCase{"empty_grade_elevation", [](GeometryBoxes& b) { b.gradeElevation = ""; }, 2, false, false,
                  "Grade Elevation (M):\n" + std::string(kEmptyValueMessage)},
        CheckCase{"grade_below_the_datum", [](GeometryBoxes& b) { b.gradeElevation = "-12.5"; }, 0, false, true,
                  ""},
        CheckCase{"metric_0_2_is_plausible",
                  [](GeometryBoxes& b) {
                      // This is the lower edge of what passes without a question. The length of 10
                      // gives a ratio of 10 / 0.2 = 50, far above 3, so the ratio question stays
                      // silent too.
                      b.shaftDiameter = "0.2";
                      b.lengthBelowZone = "10";
                      b.neglectedZone = "0";
                      b.topAboveGrade = "0";
                  },
                  1, false, true, ""},
        CheckCase{"metric_0_19_asks",
                  [](GeometryBoxes& b) {
                      // Just under the edge the diameter is questioned, not refused: the row
                      // passes although a message is shown.
                      b.shaftDiameter = "0.19";
                      b.lengthBelowZone = "10";
                      b.neglectedZone = "0";
                      b.topAboveGrade = "0";
                  },
                  1, false, true, "Are you sure the shaft diameter is 0.19 M?"},
        CheckCase{"shape_factor_asks", [](GeometryBoxes& b) { b.shapeFactor = "0.05"; }, 0, false, true,
                  "Are you sure the shaft shape factor is 0.05 ?"},
        CheckCase{"deep_zone_asks", [](GeometryBoxes& b) { b.neglectedZone = "12"; }, 0, false, true,
                  "Are you sure the neglected soil resistance zone below grade is 12 ft?"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// A negative diameter is named once; no check after it speaks.
TEST(GeometryChecks, ANegativeDiameterGivesOneMessage)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    // The refusal has to end the checks at once, because a diameter below zero would also upset
    // the later comparisons with the bell and the length.
    boxes.shaftDiameter = "-1";
    ScriptedMessageService messages;
    int16_t typeDependent = 0;
    // Empty options read as English units, which is why the expected caption says Ft.
    EXPECT_FALSE(ValidateShaftGeometry(boxes, {}, typeDependent, messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "Shaft Diameter (Ft):\n" + std::string(kNegativeValueMessage));
}

// The preview draws no refused text: "2,75" typed on a desktop with a decimal
// comma, a word or a negative depth stands at the stored value; what the
// store would take (a number, an empty box, a negative grade elevation) is
// drawn as typed.
TEST(GeometryChecks, ThePreviewTakesTheStoredValueForARefusedText)
{
    // A pointer to member picks the box under test, so one loop can type into any text box and
    // read the same one back.
    struct Case {
        std::string GeometryBoxes::*box;
        const char* typed;
        const char* drawn;
    };
    // Rows pair the typed text with the text to be drawn. "1e999" is well formed but too large for
    // a double, so the stored "0" is drawn; "" is no error here and stays empty.
    const Case cases[] = {
        {&GeometryBoxes::waterTable, "2,75", "5"},      {&GeometryBoxes::waterTable, "2.75", "2.75"},
        {&GeometryBoxes::waterTable, "-2", "5"},        {&GeometryBoxes::waterTable, "", ""},
        {&GeometryBoxes::shaftDiameter, "3x", "3"},     {&GeometryBoxes::gradeElevation, "-4", "-4"},
        {&GeometryBoxes::topAboveGrade, "1..5", "1"},   {&GeometryBoxes::casingLength, "1e999", "0"},
    };
    GeometryBoxes stored = PlainShaftBoxes();
    // The stored values differ from the typed ones, so the result shows which of the two was
    // taken.
    stored.shaftDiameter = "3";
    stored.waterTable = "5";
    stored.topAboveGrade = "1";
    stored.casingLength = "0";
    for (const Case& c : cases) {
        // A fresh copy for each row keeps the text typed by an earlier row out of this one.
        GeometryBoxes shown = stored;
        shown.*c.box = c.typed;
        const GeometryBoxes drawn = PreviewBoxes(shown, stored);
        EXPECT_EQ(drawn.*c.box, c.drawn) << c.typed;
        // A refused text replaces its own box alone; a box nobody touched comes through as it was.
        EXPECT_EQ(drawn.bellHeight, stored.bellHeight) << c.typed;
    }
}

TEST(GeometryChecks, NarrowBellIsWidenedToTheShaft)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    // The bell has a height, so it is a real bell, but 2.5 is less than the shaft's 3.
    boxes.bellDiameter = "2.5";
    boxes.bellHeight = "1";
    ScriptedMessageService messages;
    int16_t typeDependent = 0;
    // The call refuses and still corrects the box to 3. A caller must therefore show the boxes
    // again after a refusal, not just after a success.
    EXPECT_FALSE(ValidateShaftGeometry(boxes, {}, typeDependent, messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, msg::kBellNarrowerThanShaft);
    EXPECT_EQ(boxes.bellDiameter, "3");
}

TEST(GeometryChecks, FlatBellNarrowerThanTheShaftIsNoBell)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftDiameter = "4";
    // Narrower than the shaft, and the height box is left as the plain set has it, so there is
    // nothing to widen: the bell is set to "0" and the call passes.
    boxes.bellDiameter = "3";
    ScriptedMessageService messages;
    int16_t typeDependent = 0;
    EXPECT_TRUE(ValidateShaftGeometry(boxes, {}, typeDependent, messages));
    EXPECT_EQ(boxes.bellDiameter, "0");
    // The out value is set to the switch as the project stores it, -1 for on. It starts at 0 in
    // this test, so the -1 can only come from the call.
    EXPECT_EQ(typeDependent, -1);
}

TEST(GeometryChecks, CaissonHasNoBellHeightNorCasing)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftType = kSteelCaisson;
    boxes.bellDiameter = "0.5";
    boxes.bellHeight = "4";
    // The casing switch is on in the options and the box holds a length; for a caisson both the
    // bell height and the casing are reset to "0" rather than refused.
    boxes.casingLength = "10";
    ScriptedMessageService messages;
    int16_t typeDependent = 0;
    EXPECT_TRUE(ValidateShaftGeometry(boxes, {0, true}, typeDependent, messages));
    EXPECT_EQ(boxes.bellHeight, "0");
    EXPECT_EQ(boxes.casingLength, "0");
}

TEST(GeometryChecks, EmptyBoxesThatMayStandEmptyBecomeZero)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    // Empty is allowed in these boxes for a drilled shaft. The grade elevation and the shaft
    // diameter are refused when empty, so this rule cannot be applied to every box.
    boxes.bellDiameter = boxes.bellHeight = boxes.neglectedZone = "";
    ScriptedMessageService messages;
    int16_t typeDependent = 0;
    EXPECT_TRUE(ValidateShaftGeometry(boxes, {}, typeDependent, messages));
    EXPECT_EQ(boxes.bellDiameter, "0");
    EXPECT_EQ(boxes.bellHeight, "0");
    EXPECT_EQ(boxes.neglectedZone, "0");
}

TEST(GeometryChecks, EmptyShapeFactorBecomesOne)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shapeFactor = "";
    ScriptedMessageService messages;
    int16_t typeDependent = 0;
    EXPECT_TRUE(ValidateShaftGeometry(boxes, {}, typeDependent, messages));
    // A message is shown although the call passes. at() throws when there is no message, so a
    // silent correction fails the test.
    EXPECT_EQ(messages.Messages().at(0).text, msg::kShapeFactorZero);
    EXPECT_EQ(boxes.shapeFactor, "1");
}

TEST(GeometryChecks, ShortShaftAsksForTheRatio)
{
    // Both answers run through the same boxes: 10 / 4 = 2.5 lies below the usual ratio of 3, so
    // the question comes up and the answer alone decides the result.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        GeometryBoxes boxes = PlainShaftBoxes();
        boxes.shaftDiameter = "4";
        boxes.lengthBelowZone = "10";
        ScriptedMessageService messages;
        // Answers must be queued before the call, as the check asks while it runs.
        messages.QueueAnswer(answer);
        int16_t typeDependent = 0;
        EXPECT_EQ(ValidateShaftGeometry(boxes, {}, typeDependent, messages), answer == MessageAnswer::Yes);
        ASSERT_EQ(messages.Messages().size(), 1u);
        EXPECT_EQ(messages.Messages()[0].text,
                  "The ratio of the shaft length below neglected soil resistance zone\r"
                  "to the shaft diameter is usually at least 3.\r"
                  "The ratio for this design is 2.5. Continue?");
        EXPECT_EQ(messages.Messages()[0].buttons, MessageButtons::YesNo);
    }
}

TEST(GeometryChecks, MetricRatioQuestionSaysTheZone)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftDiameter = "1.2";
    // 2 / 1.2 = 1.666..., which the question shows rounded to two decimals as 1.67.
    boxes.lengthBelowZone = "2";
    boxes.neglectedZone = "0";
    boxes.topAboveGrade = "0";
    ScriptedMessageService messages;
    // Calls the questions alone, without the refusing checks that come before them in
    // ValidateShaftGeometry.
    EXPECT_TRUE(ConfirmShaftGeometry(boxes, {2, false}, messages));
    ASSERT_EQ(messages.Messages().size(), 1u);
    // rfind with position 0 tests whether the text starts with these words. The metric wording has
    // "the" before "neglected"; the English one in the test above has not.
    EXPECT_EQ(messages.Messages()[0].text.rfind("The ratio of the shaft length below the neglected", 0), 0u);
    EXPECT_NE(messages.Messages()[0].text.find("is 1.67. Continue?"), std::string::npos);
}

TEST(GeometryChecks, DeclinedQuestionStops)
{
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftDiameter = "13";
    // 60 / 13 is about 4.6, so the ratio question has no cause to appear and the single message
    // belongs to another question. The count also shows that nothing more is asked after a No.
    boxes.lengthBelowZone = "60";
    ScriptedMessageService messages;
    messages.QueueAnswer(MessageAnswer::No);
    EXPECT_FALSE(ConfirmShaftGeometry(boxes, {}, messages));
    EXPECT_EQ(messages.Messages().size(), 1u);
}

// One section and its inertia text. The wall goes into the bell diameter box, so for types other
// than the caisson it is a bell and must not affect the result.
struct InertiaCase {
    int16_t type;
    const char* diameter;
    const char* wall;
    int16_t units;
    const char* expected;  // "" for no value
};

TEST(MomentOfInertia, FromTheSection)
{
    // For a solid shaft of 3 ft the value is 81 / 64 times pi. A full-precision pi would give
    // 3.97608, so the expected digits also pin the constant used. The auger-cast row has a 5 in
    // the bell box and gives the same number. In the caisson row the inner diameter is 1 - 2 *
    // 0.010 = 0.98 m.
    const InertiaCase cases[] = {
        {kConcreteDrilledShaft, "3", "0", 0, "3.9760749936"},  // pi D^4 / 64 with the program's pi
        {kAugerCast, "3", "5", 0, "3.9760749936"},
        // A 1 m caisson with a 10 mm wall: pi (1 - 0.98^4) / 64.
        {kSteelCaisson, "1", "10", 1, "0.003810741"},
        {kSteelCaisson, "1", "600", 2, ""},  // wall thicker than the radius
        {kSteelCaisson, "1", "", 2, ""},
        {kConcreteDrilledShaft, "", "0", 0, ""},
        {kConcreteDrilledShaft, ".", "0", 0, ""},
    };
    for (const InertiaCase& c : cases) {
        GeometryBoxes boxes = PlainShaftBoxes();
        boxes.shaftType = c.type;
        boxes.shaftDiameter = c.diameter;
        boxes.bellDiameter = c.wall;
        // An absent value is turned into "" so that rows with and without a result can share one
        // comparison.
        EXPECT_EQ(ComputeMomentOfInertia(boxes, c.units).value_or(""), c.expected) << c.diameter << " " << c.wall;
    }
    GeometryBoxes unchecked = PlainShaftBoxes();
    // With the switch off nothing is computed, even though the section itself is complete.
    unchecked.typeDependentInertia = false;
    EXPECT_FALSE(ComputeMomentOfInertia(unchecked, 0));
}

// The box shows the inertia with a point under a comma locale too: Apply
// reads the box back and refused "0,00636172" on a German desktop.
TEST(MomentOfInertia, WrittenWithAPointUnderACommaLocale)
{
    // Copied into a string because the pointer from setlocale may be overwritten by the next call
    // to it.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A null result means the locale is not installed and the current one was left alone, so the
    // test can skip without restoring anything.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not generated";
    GeometryBoxes boxes = PlainShaftBoxes();
    boxes.shaftDiameter = "0.6";
    const std::string shown = ComputeMomentOfInertia(boxes, 2).value_or("");
    // The locale belongs to the whole process, so it is put back before the expectations run and
    // before another test can start.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(shown, "0.00636172");  // pi 0.6^4 / 64 = 0.0063617200 with the program's pi
    EXPECT_EQ(DoubleToBoxText(1.5e-5), "1.5E-05");
}

TEST(GeometryUnits, CasingListAtTheQuarterPoints)
{
    // The list runs from zero to the tip in four equal steps: 2 + 18 = 20, so the step is 5.
    EXPECT_EQ(CasingLengthItems("2", "18"), (std::vector<std::string>{"0", "5", "10", "15", "20"}));
    // No list is returned when a text is empty or unreadable, or when the length is zero and there
    // is nothing to divide.
    EXPECT_FALSE(CasingLengthItems("", "18"));
    EXPECT_FALSE(CasingLengthItems("0", "0"));
    EXPECT_FALSE(CasingLengthItems("2", "1.2.3"));
}

TEST(GeometryUnits, PickListsPerUnitSystem)
{
    EXPECT_EQ(ShaftDiameterItems(0), (std::vector<std::string>{"2", "4", "6", "8", "10"}));
    const auto metric = ShaftDiameterItems(1);
    ASSERT_EQ(metric.size(), 10u);
    // The third and the tenth entry fit a step of 0.3 m: 3 * 0.3 = 0.9 and 10 * 0.3 = 3.
    EXPECT_EQ(metric[2], "0.9");
    EXPECT_EQ(metric[9], "3");
    EXPECT_EQ(BellDiameterItems(0, 0), (std::vector<std::string>{"1", "5", "9", "13", "17"}));
    EXPECT_EQ(BellDiameterItems(2, 0).back(), "5.7");
    // For a caisson the same function returns wall thicknesses, in inches or millimetres and
    // always with two decimals in the entries tested here. The second argument therefore has to
    // follow the shaft type.
    EXPECT_EQ(BellDiameterItems(0, kSteelCaisson).front(), "0.25");
    EXPECT_EQ(BellDiameterItems(0, kSteelCaisson).back(), "2.00");
    EXPECT_EQ(BellDiameterItems(1, kSteelCaisson).front(), "10.00");
    EXPECT_EQ(BellDiameterItems(1, kSteelCaisson).back(), "50.00");
    EXPECT_EQ(TopAboveGradeItems(1), (std::vector<std::string>{"0", "0.25", "0.5", "0.75", "1"}));
    EXPECT_EQ(WaterTableItems(0).back(), "50");
    EXPECT_EQ(GeometryCaptionsFor(0, kSteelCaisson).bellDiameter, "Caisson Thickness: (in)");
    EXPECT_EQ(GeometryCaptionsFor(2, 0).lengthBelowZone, "Length Below Neglected Soil Resistance Zone: (M)");
}

}  // namespace
}  // namespace fundara
