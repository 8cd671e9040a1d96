#pragma once
// The codes that the interface file reader and writer leave for the caller.
// They share one range with the main program's import and export messages.

#include <cstdint>

namespace fundara::interface_code {

// Reading. 5004, 5006 and 5020 name a failure of the XML object model while a
// loaded tree is examined; the in-memory tree used here cannot fail that way,
// so the reader never gives them, but callers keep their messages.
inline constexpr int16_t kNotLoaded = 5001;                 // not a readable XML document
inline constexpr int16_t kEmptyDocument = 5002;             // root element without child nodes
inline constexpr int16_t kNoGeneralParameters = 5003;
inline constexpr int16_t kGeneralParametersUnreadable = 5004;
inline constexpr int16_t kNoUnitTypes = 5005;
inline constexpr int16_t kUnitTypesUnreadable = 5006;
inline constexpr int16_t kNoStructureInformation = 5007;
inline constexpr int16_t kNoFoundationGeometry = 5008;
inline constexpr int16_t kFoundationUnreadable = 5010;      // includes piers listed in PierErrors
inline constexpr int16_t kEmptyGeneralParameters = 5018;
inline constexpr int16_t kEmptyUnitTypes = 5019;            // defaults used; the read goes on
inline constexpr int16_t kStructureInformationUnreadable = 5020;
inline constexpr int16_t kEmptyStructureInformation = 5021;
inline constexpr int16_t kReceiverVersionTooLow = 5118;

// Writing.
inline constexpr int16_t kNoFoundation = 5051;
inline constexpr int16_t kNoPiers = 5052;
inline constexpr int16_t kFoundationNotBuilt = 5053;
inline constexpr int16_t kHeaderNotBuilt = 5054;            // document still handed back
inline constexpr int16_t kStructureNotBuilt = 5055;         // document still handed back

}  // namespace fundara::interface_code
