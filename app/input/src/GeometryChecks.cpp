#include "input/GeometryChecks.h"

#include "input/BoxNumbers.h"
#include "input/GeometryUnits.h"

#include "core/Numbers.h"
#include "model/FieldMessages.h"

#include <iterator>
#include <string>
#include <vector>

namespace fundara {
namespace {

double Read(const std::string& text) { return ReadBox(text); }

bool Stop(MessageService& messages, std::string_view message)
{
    messages.Show(std::string(message));
    return false;
}

bool IsBelled(int16_t shaftType) { return shaftType == kConcreteDrilledShaft || shaftType == kAugerCast; }

// The bell rules of a drilled or auger-cast shaft. False when the check stops.
bool CheckBell(GeometryBoxes& boxes, MessageService& messages)
{
    const double shaft = Read(boxes.shaftDiameter);
    const double bell = Read(boxes.bellDiameter);
    const double height = Read(boxes.bellHeight);
    if (bell != 0 && height != 0 && shaft > bell) {
        messages.Show(std::string(geometry_message::kBellNarrowerThanShaft));
        boxes.bellDiameter = boxes.shaftDiameter;
        return false;
    }
    if (shaft < bell && height == 0) return Stop(messages, geometry_message::kBellHeightZero);
    // A bell no wider than the shaft and without height is no bell.
    if (height == 0 && bell != 0) boxes.bellDiameter = "0";
    return true;
}

// A wall thicker than the radius leaves no pipe: the box is named, with the
// radius in the wall's unit.
bool CheckCaissonWall(const GeometryBoxes& boxes, const GeometryCheckContext& context, MessageService& messages)
{
    const double perLength = context.inputUnits == 0 ? 12 : 1000;  // in per ft, mm per m
    const double radius = Read(boxes.shaftDiameter) / 2 * perLength;
    if (Read(boxes.bellDiameter) <= radius) return true;
    const GeometryCaptions captions = GeometryCaptionsFor(context.inputUnits, boxes.shaftType);
    const std::string shown = DoubleToBoxText(RoundHalfEven(radius, 2));
    return Stop(messages, MessageNamingField(captions.bellDiameter,
                                             std::string(geometry_message::kWallBeyondRadius) + shown + " " +
                                                 std::string(GeometryWordsFor(context.inputUnits).thickness) + ")."));
}

// The casing must end above the shaft tip and above the bell.
bool CheckCasing(GeometryBoxes& boxes, MessageService& messages)
{
    if (boxes.casingLength.empty()) boxes.casingLength = "0";
    if (boxes.neglectedZone.empty()) boxes.neglectedZone = "0";
    const double belowGrade = Read(boxes.neglectedZone) + Read(boxes.lengthBelowZone);
    const double casing = Read(boxes.casingLength);
    const double bellHeight = Read(boxes.bellHeight);
    if (belowGrade < casing) return Stop(messages, geometry_message::kCasingTooLong);
    if (bellHeight > 0 && belowGrade - bellHeight < casing) return Stop(messages, geometry_message::kCasingIntoBell);
    return true;
}

// The number boxes, in the order they are checked, with their rule: whether a
// negative value means something (only the grade elevation is measured from
// a datum the grade may lie below), and whether no later check puts a value
// into the box when it is empty.
struct NumberBox {
    std::string GeometryBoxes::*text;
    bool mayBeNegative;
    bool required;
};
constexpr NumberBox kNumberBoxes[] = {
    {&GeometryBoxes::shaftDiameter, false, false},  {&GeometryBoxes::bellDiameter, false, false},
    {&GeometryBoxes::bellHeight, false, false},     {&GeometryBoxes::neglectedZone, false, false},
    {&GeometryBoxes::lengthBelowZone, false, false}, {&GeometryBoxes::shapeFactor, false, false},
    {&GeometryBoxes::gradeElevation, true, true},   {&GeometryBoxes::topAboveGrade, false, true},
    {&GeometryBoxes::waterTable, false, true},      {&GeometryBoxes::casingLength, false, false},
    {&GeometryBoxes::momentOfInertia, false, false},
};

// Every number box first, each by the rule of every numeric box: one that is
// no number, or negative where a negative value means nothing, stops the
// checks with one message naming it (a diameter of -1 gives that message and
// no other).
bool CheckBoxNumbers(const GeometryBoxes& boxes, const GeometryCheckContext& context, MessageService& messages)
{
    const GeometryCaptions captions = GeometryCaptionsFor(context.inputUnits, boxes.shaftType);
    const std::string inertia = "Moment of Inertia " + captions.inertiaUnit;
    // The captions in the order of kNumberBoxes.
    const std::string_view names[] = {captions.shaftDiameter, captions.bellDiameter,   captions.bellHeight,
                                      captions.neglectedZone, captions.lengthBelowZone, kShapeFactorCaption,
                                      captions.gradeElevation, captions.topAboveGrade, captions.waterTable,
                                      captions.casingLength,  inertia};
    static_assert(std::size(names) == std::size(kNumberBoxes));
    for (std::size_t i = 0; i < std::size(kNumberBoxes); ++i) {
        const NumberBox& box = kNumberBoxes[i];
        if (const std::string_view refusal = FieldRefusal(boxes.*box.text, box.mayBeNegative, box.required);
            !refusal.empty())
            return Stop(messages, MessageNamingField(names[i], refusal));
    }
    return true;
}

}  // namespace

GeometryBoxes PreviewBoxes(GeometryBoxes shown, const GeometryBoxes& stored)
{
    for (const NumberBox& box : kNumberBoxes)
        if (!FieldRefusal(shown.*box.text, box.mayBeNegative).empty()) shown.*box.text = stored.*box.text;
    return shown;
}

namespace {

bool Checks(GeometryBoxes& boxes, const GeometryCheckContext& context, int16_t& typeDependentInertia,
            MessageService& messages)
{
    if (!CheckBoxNumbers(boxes, context, messages)) return false;
    if (boxes.shaftType < kConcreteDrilledShaft || boxes.shaftType > kSteelCaisson)
        return Stop(messages, geometry_message::kSelectShaftType);
    if (boxes.shaftDiameter.empty() || Read(boxes.shaftDiameter) == 0)
        return Stop(messages, geometry_message::kShaftDiameterZero);
    if (boxes.bellDiameter.empty()) boxes.bellDiameter = "0";
    if (boxes.bellHeight.empty()) boxes.bellHeight = "0";
    // An empty neglected zone means none (the preview reads it so as well).
    if (boxes.neglectedZone.empty()) boxes.neglectedZone = "0";

    if (IsBelled(boxes.shaftType)) {
        if (!CheckBell(boxes, messages)) return false;
    } else {
        if (Read(boxes.bellDiameter) == 0) return Stop(messages, geometry_message::kCaissonThicknessZero);
        if (!CheckCaissonWall(boxes, context, messages)) return false;
        boxes.bellHeight = "0";
        boxes.casingLength = "0";
    }

    if (boxes.lengthBelowZone.empty() || Read(boxes.lengthBelowZone) == 0)
        return Stop(messages, geometry_message::kLengthBelowZero);
    if (boxes.shapeFactor.empty()) {
        messages.Show(std::string(geometry_message::kShapeFactorZero));
        boxes.shapeFactor = "1";
    }
    if (Read(boxes.shapeFactor) == 0) {
        messages.Show(std::string(geometry_message::kShapeFactorZero));
        boxes.shapeFactor = "1";
    }

    typeDependentInertia = boxes.typeDependentInertia ? -1 : 0;
    if (!boxes.typeDependentInertia && boxes.momentOfInertia.empty())
        return Stop(messages, geometry_message::kInertiaMissing);

    if (context.steelCasing && boxes.shaftType == kConcreteDrilledShaft && !CheckCasing(boxes, messages))
        return false;
    return ConfirmShaftGeometry(boxes, context, messages);
}

// One plausibility range of the questions, in the box's own unit.
struct Plausible {
    const std::string* text;
    float englishLow, englishHigh, metricLow, metricHigh;  // 0: no bound
    std::string_view question;
    bool unitless;
};

std::string RatioQuestion(double ratio, int16_t inputUnits)
{
    const std::string firstLine = inputUnits == 0
                                      ? "The ratio of the shaft length below neglected soil resistance zone"
                                      : "The ratio of the shaft length below the neglected soil resistance zone";
    const std::string shown = DoubleToBoxText(RoundHalfEven(ratio, 2));
    return firstLine + "\rto the shaft diameter is usually at least 3.\rThe ratio for this design is " + shown +
           ". Continue?";
}

bool Ask(MessageService& messages, const std::string& question)
{
    return messages.Show(question, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes;
}

bool Confirm(const GeometryBoxes& boxes, const GeometryCheckContext& context, MessageService& messages)
{
    const bool english = context.inputUnits == 0;
    const std::string_view lengthSuffix = english ? " ft?" : " M?";
    constexpr std::string_view kDiameter = "Are you sure the shaft diameter is ";
    constexpr std::string_view kBell = "Are you sure the bell diameter is ";
    constexpr std::string_view kShape = "Are you sure the shaft shape factor is ";
    constexpr std::string_view kBelow = "Are you sure the total length below the neglected soil resistance zone is ";
    constexpr std::string_view kZone = "Are you sure the neglected soil resistance zone below grade is ";
    constexpr std::string_view kTop = "Are you sure the shaft top above grade is ";

    std::vector<Plausible> ranges = {{&boxes.shaftDiameter, 0.67F, 12, 0.2F, 4, kDiameter, false}};
    if (IsBelled(boxes.shaftType) && Read(boxes.bellDiameter) != 0)
        ranges.push_back({&boxes.bellDiameter, 0.67F, 25, 0.2F, 8, kBell, false});
    ranges.push_back({&boxes.shapeFactor, 0.1F, 4, 0.1F, 4, kShape, true});
    ranges.push_back({&boxes.lengthBelowZone, 3, 250, 1, 75, kBelow, false});
    ranges.push_back({&boxes.neglectedZone, 0, 10, 0, 3, kZone, false});
    ranges.push_back({&boxes.topAboveGrade, 0, 5, 0, 1.5F, kTop, false});

    for (const Plausible& range : ranges) {
        const float value = static_cast<float>(Read(*range.text));
        const float low = english ? range.englishLow : range.metricLow;
        const float high = english ? range.englishHigh : range.metricHigh;
        const std::string question =
            std::string(range.question) + *range.text + std::string(range.unitless ? " ?" : lengthSuffix);
        if (low > 0 && value < low && !Ask(messages, question)) return false;
        if (value > high && !Ask(messages, question)) return false;
    }

    const double ratio = Read(boxes.lengthBelowZone) / Read(boxes.shaftDiameter);
    if (static_cast<float>(ratio) >= 3) return true;
    return Ask(messages, RatioQuestion(ratio, context.inputUnits));
}

}  // namespace

bool ValidateShaftGeometry(GeometryBoxes& boxes, const GeometryCheckContext& context,
                           int16_t& typeDependentInertia, MessageService& messages)
{
    try {
        return Checks(boxes, context, typeDependentInertia, messages);
    } catch (const UnreadableBox&) {
        return Stop(messages, kInvalidValueMessage);
    }
}

bool ConfirmShaftGeometry(const GeometryBoxes& boxes, const GeometryCheckContext& context,
                          MessageService& messages)
{
    if (context.inputUnits < 0 || context.inputUnits > 2) return true;
    try {
        return Confirm(boxes, context, messages);
    } catch (const UnreadableBox&) {
        return Stop(messages, kInvalidValueMessage);
    }
}

std::optional<std::string> ComputeMomentOfInertia(const GeometryBoxes& boxes, int16_t inputUnits)
{
    if (boxes.shaftDiameter.empty() || !boxes.typeDependentInertia) return std::nullopt;
    const std::optional<double> outside = FieldNumber(boxes.shaftDiameter);
    if (!outside) return std::nullopt;
    // The caisson's wall stands in the second diameter box.
    double wall = 0;
    if (boxes.shaftType == kSteelCaisson) {
        const std::optional<double> entered = boxes.bellDiameter.empty() ? std::nullopt : FieldNumber(boxes.bellDiameter);
        if (!entered) return std::nullopt;
        wall = *entered;
    }
    const std::optional<double> inertia = ShaftSectionInertia(boxes.shaftType, *outside, wall, inputUnits);
    if (!inertia || !ToSingle(*inertia)) return std::nullopt;
    return DoubleToBoxText(*inertia);
}

}  // namespace fundara
