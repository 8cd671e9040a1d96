/*
 * Checks that a list of designs can be resized and that one design can be emptied in place. Apart
 * from the empty list, the tests start from filled records, keep a copy, run the operation and
 * compare whole records, so a field changed by mistake shows as well as one left behind. Designs
 * count from 1, and the array's upper bound equals the stored count. A scripted message service
 * takes the messages of the reset, so the tests can tell a silent return from a reported failure.
 */
#include "model/DesignList.h"
#include "model/ScriptedMessageService.h"

#include "core/RuntimeError.h"

#include <gtest/gtest.h>

namespace fundara {
namespace {

// A design with every field the reset may touch set to something other than
// its empty value.
ShaftRecord FilledDesign(const std::string& name)
{
    ShaftRecord d;
    d.sReserved = "kept";
    d.sShaftName = name;
    d.iReserved = 7;
    d.bWarningsPresent = -1;
    d.rReserved1 = 1; d.rReserved2 = 2; d.rReserved3 = 3; d.rReserved4 = 4;
    d.rReserved5 = 5; d.rReserved6 = 6; d.rReserved7 = 7; d.rReserved8 = 8;
    d.rShaftDia = 3; d.rBellDia = 6; d.rLenShaft = 20; d.rLenBell = 3; d.rGradeElevation = 100;
    d.rHtAboveGrade = 1; d.rDepthOfWaterTable = 5; d.rWeatheringZone = 2; d.rDepthBelowWeatheringZone = 20;
    d.rTotalLength = 23; d.rShaftShapeFactor = 0.5f; d.rRebarCageLength = 22;
    d.iNumLoadCase = 2; d.iNumAllLoadComb = 1; d.iNumUltLoadComb = 1;
    d.udtProjectInfo = {"Co", "Addr", "Eng", "Chk", "Proj", "Loc", "Client", "No", "Industrial", "Cost", "2026", "Revamp"};
    d.udtDesignParams.iInpUnits = 1;
    d.udtDesignParams.sCodeVersion = "ACI 318 - 2002";
    d.udtDesignParams.rConcStrength = 280;
    // The braces fill the members in declaration order, so a member added or moved in the record
    // shifts these values.
    d.udtAnchorBolts = {1, 8, 3, 3, 100, 100, 200, 200, 450, 22.5f, 75, 25, "8", "A307", "3", "Proj", "Sp", -1, -1, {}};
    d.udtAnchorBolts.udtEachAnchorBolt.Redim(0, 1);
    d.udtAnchorBolts.udtEachAnchorBolt[1] = {"A1", 1, 2, 3, 4, 5, 6};
    d.udtLoads.Redim(0, 2);
    d.udtLoads[1] = {"Dead", 100, 1, 2, 3, 4};
    d.udtLoads[2] = {"Live", 50, 0, 0, 0, 0};
    d.udtAllLoadCombs.Redim(0, 1);
    d.udtAllLoadCombs[1].sComb = "Dead  +  Live";
    d.udtAllLoadCombs[1].rAllFactors.Redim(0, 2);
    d.udtDesAllLoadCombs.Redim(0, 1);
    d.udtUltLoadCombs.Redim(0, 1);
    d.udtUltLoadCombs[1].sComb = "1.4Dead";
    d.udtDesUltLoadCombs.Redim(0, 1);
    d.udtSoil.iNumLayers = 1;
    d.udtSoil.bProfileChanged = -1;
    d.udtSoil.udtSoilProfile.Redim(0, 1);
    d.udtSoil.udtSoilProfile[1] = {"Sand", 30, 30, 0, 120, 0, 0, 0, -1};
    d.udtSoil.udtLayerRect.Redim(0, 1);
    d.udtSoil.udtLayerRect[1] = {1, 2, 3, 4};
    d.udtQuantities = {1, 2, 3, 4, 5, 6};
    return d;
}

ShaftListRecord ListOf(int count)
{
    ShaftListRecord list;
    list.iNumShafts = static_cast<int16_t>(count);
    list.udtShaft.Redim(0, count);
    for (int i = 1; i <= count; ++i) {
        // Each name carries its index, so designs that change places no longer compare equal;
        // element 0 stays empty.
        list.udtShaft[i] = FilledDesign("Design " + std::to_string(i));
    }
    return list;
}

TEST(ResizeShaftArray, AddingADesignKeepsTheOthersWholeAndAddsAnEmptyOne)
{
    const ShaftListRecord before = ListOf(3);
    ShaftListRecord list = before;

    ResizeShaftArray(list, 4);

    EXPECT_EQ(list.iNumShafts, 4);
    ASSERT_EQ(list.udtShaft.UBound(), 4);
    // Starts at 0, so the unused element must survive the resize too.
    for (int i = 0; i <= 3; ++i) {
        EXPECT_EQ(list.udtShaft[i], before.udtShaft[i]) << "design " << i;
    }
    EXPECT_EQ(list.udtShaft[4], ShaftRecord{});
    // A new design has arrays that were never sized, whereas a reset design has them sized (0, 0).
    EXPECT_FALSE(list.udtShaft[4].udtLoads.IsAllocated());
}

TEST(ResizeShaftArray, SameCountChangesNothing)
{
    const ShaftListRecord before = ListOf(2);
    ShaftListRecord list = before;
    ResizeShaftArray(list, 2);
    EXPECT_EQ(list, before);
}

TEST(ResizeShaftArray, CountBeyondSixteenBitsIsRefusedBeforeAnythingChanges)
{
    const ShaftListRecord before = ListOf(1);
    ShaftListRecord list = before;
    try {
        // The count is kept in 16 bits, where 32767 is the largest value, so 32768 is the first to
        // overflow.
        ResizeShaftArray(list, 32768);
        ADD_FAILURE() << "no overflow error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.Number(), RuntimeErrorNumber::Overflow);
    }
    // A negative count fits in 16 bits and fails as a subscript instead; the list must come
    // through both failures unchanged.
    EXPECT_THROW(ResizeShaftArray(list, -1), SubscriptOutOfRange);
    EXPECT_EQ(list, before);
}

TEST(ResetShaftRecord, EmptiesTheDesignAndCarriesOverItsSettings)
{
    ShaftListRecord list = ListOf(2);
    const ShaftRecord other = list.udtShaft[1];
    const ShaftRecord filled = list.udtShaft[2];
    ScriptedMessageService messages;

    ResetShaftRecord(list, 2, messages);

    // Starts from an empty record, so whatever is not copied from the filled design below, such as
    // the name, the dimensions and the counts, must come back empty.
    ShaftRecord expected;
    expected.sReserved = filled.sReserved;
    expected.iReserved = filled.iReserved;
    expected.udtProjectInfo = filled.udtProjectInfo;
    expected.udtProjectInfo.sEngineer.clear();
    expected.udtProjectInfo.sChecker.clear();
    expected.udtDesignParams = filled.udtDesignParams;
    // Of the anchor bolt data only the edge distance and the bolt list survive the reset.
    expected.udtAnchorBolts.rCircEdgeDist = filled.udtAnchorBolts.rCircEdgeDist;
    expected.udtAnchorBolts.udtEachAnchorBolt = filled.udtAnchorBolts.udtEachAnchorBolt;
    // These arrays are allocated with element 0 alone, so code that reads their bounds after a
    // reset finds an upper bound of 0.
    expected.udtLoads.Redim(0, 0);
    expected.udtAllLoadCombs.Redim(0, 0);
    expected.udtDesAllLoadCombs.Redim(0, 0);
    expected.udtUltLoadCombs.Redim(0, 0);
    expected.udtDesUltLoadCombs.Redim(0, 0);
    expected.udtSoil.udtSoilProfile.Redim(0, 0);
    expected.udtSoil.udtLayerRect.Redim(0, 0);

    EXPECT_EQ(list.udtShaft[2], expected);
    EXPECT_EQ(list.udtShaft[1], other) << "only the current design is reset";
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(ResetShaftRecord, DesignOutsideTheListShowsTheFailureMessage)
{
    ShaftListRecord list = ListOf(1);
    const ShaftListRecord before = list;
    ScriptedMessageService messages;

    // Index 2 is one past the only design.
    ResetShaftRecord(list, 2, messages);

    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, "There was an unknown error initializing the Shaft parameters.");
    EXPECT_EQ(list, before);
}

TEST(ResetShaftRecord, EmptyListIsLeftAloneWithoutMessage)
{
    // No design has been added, so index 1 is outside this list too, yet nothing is reported.
    ShaftListRecord list;
    ScriptedMessageService messages;
    ResetShaftRecord(list, 1, messages);
    EXPECT_TRUE(messages.Messages().empty());
}

}  // namespace
}  // namespace fundara
