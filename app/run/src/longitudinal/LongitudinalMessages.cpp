/*
 * Builds the texts the longitudinal design shows when its inputs rule out a design or a bar size
 * fails. The functions keep no state and show nothing themselves: LongitudinalDesign picks the
 * text, and passes it to ShowProgramMessage. All but the inadequate-capacity text go with a return
 * of -1 that ends the run.
 */
#include "LongitudinalMessages.h"


namespace fundara::longitudinal {

namespace {
constexpr char kLineBreak[] = "\n";
}

std::string CircleDiameterMessage()
{
    // The std::string must come first: a literal and kLineBreak are both char arrays, which +
    // cannot join.
    return std::string("Please specify valid dimensions for the shaft diameter and the concrete cover") + kLineBreak +
           "in the shaft in order that the longitudinal bar circle diameter is non-zero and positive.";
}

std::string ZeroSpacingMessage() { return "Please specify a non-zero min pier rebar spacing in the Options dialog."; }

std::string TooFewBarsMessage()
{
    // The 4 repeats kMinimumBars of the sweep, so change both together. The count that fits is
    // rounded down to even first: 3 becomes 2 and is refused, 5 becomes 4 and passes.
    return std::string("For the given shaft diameter and rebar parameters") + kLineBreak +
           "the max number of longitudinal bars that can be placed is less than 4." + kLineBreak +
           "However, the min number of longitudinal bars in the shaft must be at least 4." + kLineBreak +
           "Please change the shaft diameter or the rebar parameters so that at least 4 bars" + kLineBreak +
           "can be placed in the shaft.";
}

// Both counts arrive already rounded to even, so 13 needed where 13 fit reads as 14 against 12.
std::string MinimumBarsMessage(int16_t minimumBars, int16_t maximumBars)
{
    return std::string("For the given shaft diameter, rebar parameters and min reinforcement ratio,") + kLineBreak +
           "the min number of longitudinal bars required is " + std::to_string(minimumBars) + "." + kLineBreak +
           "However, the max number of longitudinal bars that can be placed is " + std::to_string(maximumBars) +
           "." + kLineBreak + "Please change the shaft diameter, rebar parameters or min reinforcement ratio.";
}

std::string NoSizeWithinLimitsMessage(int16_t minimumSize, int16_t maximumSize)
{
    return "For the specified Min Pier Long Rebar Size " + std::to_string(minimumSize) +
           " and Max Pier Long Rebar Size " + std::to_string(maximumSize) + "," + kLineBreak +
           "no bar size of the table lies within the range, and no longitudinal bars can be designed." +
           kLineBreak + "Please change the range of bar sizes in the Design Parameters dialog.";
}

// Shown at most once per run, however many bar sizes fail.
std::string InadequateCapacityMessage()
{
    return std::string("For the specified shaft diameter, the range of bar sizes and the applied loads, the ultimate "
                       "capacity is inadequate,") +
           kLineBreak +
           "or a convergent solution was not achieved for one or more of the ultimate load combinations." +
           kLineBreak + "Please change the shaft diameter or the range of bar sizes to display other possible solutions.";
}

}  // namespace fundara::longitudinal
