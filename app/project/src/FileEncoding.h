#pragma once
// The byte encoding of the project file's records: little-endian, no padding;
// 16-bit integers, 32-bit integers and singles; a text as a 16-bit length and
// that many Windows-1252 bytes; a variant as its 16-bit type code and then its
// value; a dynamic array as a 16-bit dimension count, then per dimension a
// 32-bit element count and a 32-bit lower bound, then the elements (an array
// never dimensioned is the count 0 alone). A two-dimensional array lists its
// first dimension first and its elements with the first subscript running
// fastest. Records are their fields in the order of RecordFields.h.

#include "RecordFields.h"
#include "RecordWalk.h"
#include "core/BoundedArray.h"
#include "model/DesignLimits.h"
#include "model/ProjectState.h"
#include "model/SpareFields.h"
#include "project/Windows1252.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "the project file codec assumes a little-endian host");

namespace fundara {

// Variant type codes and the bytes of their values; a text (code 8) is a
// 16-bit length and its bytes. Nothing for a code a record never holds.
inline constexpr int16_t kVariantText = 8;
inline std::optional<std::size_t> FixedVariantSize(int16_t typeCode)
{
    switch (typeCode) {
    case 0:   // empty
    case 1:   // null
        return 0;
    case 17:  // byte
        return 1;
    case 2:   // integer
    case 11:  // boolean
        return 2;
    case 3:   // long
    case 4:   // single
        return 4;
    case 5:   // double
    case 6:   // currency
    case 7:   // date
        return 8;
    default:
        return std::nullopt;
    }
}

inline constexpr std::size_t kMaxTextBytes = std::numeric_limits<uint16_t>::max();

// A project that cannot be written as it stands (a text beyond 65535 bytes).
class UnwritableProject : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends records to a byte buffer. Texts are converted to Windows-1252, a
// character the code page lacks becoming '?' (the user is asked about those
// before a save: UnstorableTexts.h); the paths of singles that were not
// finite (written as 0, so that the file stays readable) are collected.
class RecordEncoder : public RecordWalk<RecordEncoder> {
public:
    explicit RecordEncoder(std::vector<uint8_t>& out) : out_(out) {}

    std::vector<std::string> replacedNumbers;

    void Value(int16_t value) { Bytes(&value, sizeof value); }
    void Value(int32_t value) { Bytes(&value, sizeof value); }
    void Value(float value)
    {
        if (!std::isfinite(value)) {
            replacedNumbers.push_back(PathText());
            value = 0;
        }
        Bytes(&value, sizeof value);
    }
    void Value(const std::string& text)
    {
        const std::string bytes = Encoded(text);
        if (bytes.size() > kMaxTextBytes) {
            throw UnwritableProject("The text of " + PathText() + " is longer than a project file can hold (" +
                                    std::to_string(kMaxTextBytes) + " characters).");
        }
        Value(static_cast<int16_t>(static_cast<uint16_t>(bytes.size())));
        Bytes(bytes.data(), bytes.size());
    }
    void Value(const SpareVariant& variant)
    {
        if (!ValueFitsType(variant)) {
            throw UnwritableProject("The value of " + PathText() + " does not match its type code " +
                                    std::to_string(variant.iTypeCode) + ".");
        }
        Value(variant.iTypeCode);
        Bytes(variant.valueBytes.data(), variant.valueBytes.size());
    }
    template <std::size_t N>
    void Value(const std::array<uint8_t, N>& bytes) { Bytes(bytes.data(), N); }
    void FixedValue(const std::string& text, std::size_t length)
    {
        std::string bytes = Encoded(text);
        bytes.resize(length, ' ');
        Bytes(bytes.data(), length);
    }
    template <class T>
    void ArrayHeader(const BoundedArray<T>& array)
    {
        Value(static_cast<int16_t>(array.IsAllocated() ? 1 : 0));
        if (!array.IsAllocated()) return;
        Value(array.Count());
        Value(array.LBound());
    }
    template <class T>
    void ArrayHeader(const BoundedArray2D<T>& array)
    {
        Value(static_cast<int16_t>(array.IsAllocated() ? 2 : 0));
        if (!array.IsAllocated()) return;
        for (int dim = 1; dim <= 2; ++dim) {
            Value(array.UBound(dim) - array.LBound(dim) + 1);
            Value(array.LBound(dim));
        }
    }

private:
    static bool ValueFitsType(const SpareVariant& variant)
    {
        const std::size_t size = variant.valueBytes.size();
        if (variant.iTypeCode == kVariantText) {
            if (size < 2) return false;
            return size == 2u + (variant.valueBytes[0] | (std::size_t{variant.valueBytes[1]} << 8));
        }
        const std::optional<std::size_t> fixed = FixedVariantSize(variant.iTypeCode);
        return fixed && *fixed == size;
    }

    static std::string Encoded(const std::string& text)
    {
        bool replaced = false;
        return Windows1252FromUtf8(text, replaced);
    }

    void Bytes(const void* data, std::size_t size)
    {
        const auto* p = static_cast<const uint8_t*>(data);
        out_.insert(out_.end(), p, p + size);
    }

    std::vector<uint8_t>& out_;
};

// The fewest bytes a value of type T takes in the file: every text empty,
// every array never dimensioned. A count read from a file is held against it
// before anything is allocated.
template <class T>
std::size_t MinEncodedSize()
{
    static const std::size_t size = [] {
        std::vector<uint8_t> bytes;
        RecordEncoder encoder(bytes);
        encoder.Walk(T{});
        return bytes.size();
    }();
    return size;
}

// The most elements a list of T can hold in a design, its element 0 included:
// the lateral model's elements and nodes, the soil layers, and for every other
// list what a 16-bit count can number. A file that asks for more is refused
// before anything is allocated, so that what a read allocates stays a small
// multiple of the file's size (a record far larger in memory than its fewest
// bytes in the file could otherwise be asked for by the million).
template <class T>
constexpr uint64_t MaxListElements()
{
    if constexpr (std::is_same_v<T, ElementStructure>) {
        return kMaxLateralElements + 1;
    } else if constexpr (std::is_same_v<T, NodeStructure>) {
        return kMaxLateralNodes + 1;
    } else if constexpr (std::is_same_v<T, SoilLayerRecord> || std::is_same_v<T, LayerRectRecord> ||
                         std::is_same_v<T, LayerSkinFactor> || std::is_same_v<T, BlowCountElement>) {
        return kMaxSoilLayers + 1;
    } else {
        return kMaxListCount + 1;
    }
}

// A file that is not a well-formed project file: it ends too soon, or a count,
// bound, length, type code or number in it cannot be what the writer wrote.
class CorruptProjectFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads records from a byte span, checking every length and count against
// what is left of it before anything is allocated.
class RecordDecoder {
public:
    RecordDecoder(std::span<const uint8_t> bytes, std::size_t offset) : bytes_(bytes), pos_(offset) {}

    std::size_t Position() const { return pos_; }
    std::size_t Remaining() const { return bytes_.size() - pos_; }

    template <class T>
    void operator()(const char*, T& field) { Get(field); }

    void FixedText(const char*, std::string& text, std::size_t length)
    {
        Require(length);
        text = Utf8FromWindows1252(std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length));
        pos_ += length;
    }

    void Get(int16_t& value) { Raw(&value, sizeof value); }
    void Get(int32_t& value) { Raw(&value, sizeof value); }
    void Get(float& value)
    {
        Raw(&value, sizeof value);
        if (!std::isfinite(value)) Fail("a number that is not finite");
    }
    void Get(std::string& text)
    {
        const std::size_t length = TextLength();
        Require(length);
        text = Utf8FromWindows1252(std::string_view(reinterpret_cast<const char*>(bytes_.data() + pos_), length));
        pos_ += length;
    }
    void Get(SpareVariant& variant)
    {
        Get(variant.iTypeCode);
        std::size_t size = 0;
        if (variant.iTypeCode == kVariantText) {
            size = 2 + PeekTextLength();
        } else if (const std::optional<std::size_t> fixed = FixedVariantSize(variant.iTypeCode)) {
            size = *fixed;
        } else {
            Fail("variant type code " + std::to_string(variant.iTypeCode));
        }
        Require(size);
        variant.valueBytes.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
        pos_ += size;
    }
    template <std::size_t N>
    void Get(std::array<uint8_t, N>& bytes) { Raw(bytes.data(), N); }
    template <std::size_t N>
    void Get(std::array<float, N>& values)
    {
        for (float& value : values) Get(value);
    }
    template <class T>
    void Get(BoundedArray<T>& array)
    {
        const int16_t dimensions = Dimensions(1);
        if (dimensions == 0) {
            array.Erase();
            return;
        }
        const Extent extent = ReadExtent();
        RequireAtMost(extent.count, MaxListElements<T>());
        RequireElements(extent.count, MinEncodedSize<T>());
        array.Redim(extent.lower, extent.upper);
        for (T& element : array) Get(element);
    }
    template <class T>
    void Get(BoundedArray2D<T>& array)
    {
        const int16_t dimensions = Dimensions(2);
        if (dimensions == 0) {
            array.Erase();
            return;
        }
        const Extent first = ReadExtent();
        const Extent second = ReadExtent();
        // A dimension of no elements holds nothing, however long the other.
        if (first.count != 0 && second.count != 0) {
            RequireAtMost(first.count, MaxListElements<T>());
            RequireAtMost(second.count, MaxListElements<T>());
        }
        if (first.count != 0 && second.count > Remaining() / first.count) Fail("an array larger than the file");
        RequireElements(first.count * second.count, MinEncodedSize<T>());
        array.Redim(first.lower, first.upper, second.lower, second.upper);
        // A dimension of no elements leaves nothing to read, however long the other.
        if (first.count == 0) return;
        // 64-bit subscripts, so that a bound at the top of 32 bits ends the loop.
        for (int64_t j = second.lower; j <= second.upper; ++j) {
            for (int64_t i = first.lower; i <= first.upper; ++i) {
                Get(array(static_cast<int32_t>(i), static_cast<int32_t>(j)));
            }
        }
    }
    template <class R>
        requires HasFields<RecordDecoder, R>
    void Get(R& record)
    {
        VisitFields(*this, record);
    }

    [[noreturn]] void Fail(const std::string& what) const
    {
        throw CorruptProjectFile(what + " at byte " + std::to_string(pos_));
    }

private:
    struct Extent {
        uint64_t count;
        int32_t lower;
        int32_t upper;
    };

    int16_t Dimensions(int16_t rank)
    {
        int16_t dimensions = 0;
        Get(dimensions);
        if (dimensions != 0 && dimensions != rank) Fail("an array of " + std::to_string(dimensions) + " dimensions");
        return dimensions;
    }

    Extent ReadExtent()
    {
        int32_t count = 0;
        int32_t lower = 0;
        Get(count);
        Get(lower);
        if (count < 0) Fail("a negative element count");
        // BoundedArray works out its upper bound as lower + count - 1 in 32
        // bits, so lower + count itself must stay within them.
        const int64_t upper = int64_t{lower} + count - 1;
        if (upper < std::numeric_limits<int32_t>::min() || upper >= std::numeric_limits<int32_t>::max()) {
            Fail("array bounds beyond 32 bits");
        }
        return {static_cast<uint64_t>(count), lower, static_cast<int32_t>(upper)};
    }

    void RequireAtMost(uint64_t count, uint64_t most) const
    {
        if (count > most) Fail("a list of " + std::to_string(count) + " elements, more than a design holds");
    }

    void RequireElements(uint64_t count, std::size_t minimumSize) const
    {
        if (count > Remaining() / minimumSize) Fail("more elements than the rest of the file can hold");
    }

    std::size_t PeekTextLength() const
    {
        Require(2);
        return bytes_[pos_] | (std::size_t{bytes_[pos_ + 1]} << 8);
    }
    std::size_t TextLength()
    {
        const std::size_t length = PeekTextLength();
        pos_ += 2;
        return length;
    }

    void Require(std::size_t size) const
    {
        if (size > Remaining()) Fail("the file ends");
    }
    void Raw(void* data, std::size_t size)
    {
        Require(size);
        std::memcpy(data, bytes_.data() + pos_, size);
        pos_ += size;
    }

    std::span<const uint8_t> bytes_;
    std::size_t pos_;
};

}  // namespace fundara
