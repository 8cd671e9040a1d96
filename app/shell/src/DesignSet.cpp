#include "shell/DesignSet.h"

#include "core/Numbers.h"
#include "core/Text.h"
#include "model/DesignList.h"
#include "settings/ProgramMessage.h"

#include <algorithm>
#include <cctype>

namespace fundara {

namespace {

constexpr const char* kNumberFailure = "There was an error extracting the number from the key";
constexpr const char* kDesignsFull = "This project already holds 999 drilled shaft designs; no further design can be added.";
constexpr const char* kOnlyDesign = "There is only one Drilled Shaft design in this project.";
constexpr const char* kShaftIdFailure = "There was an error obtaining Shaft ID";

std::string Upper(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    return upper;
}

// Takes the closing up of positions: the record at `index` leaves the list
// and the later ones move down by one.
void RemoveDesignRecord(ShaftListRecord& list, int index)
{
    const int last = list.iNumShafts;
    for (int i = index; i < last; ++i)
        list.udtShaft[i] = std::move(list.udtShaft[i + 1]);
    ResizeShaftArray(list, last - 1);
}

}  // namespace

std::string DesignKey(int number)
{
    return std::string(kDesignKeyPrefix) + " " + std::to_string(number);
}

std::string DesignCaption(int number)
{
    return std::string(kDesignCaptionPrefix) + std::to_string(number);
}

int16_t NumberFromKey(std::string_view key, std::string_view marker, MessageService& messages)
{
    if (key.empty())
        return 0;
    const std::string upperKey = Upper(key);
    const size_t at = upperKey.find(Upper(marker));
    const std::string_view rest = at == std::string::npos ? std::string_view{} : key.substr(at + marker.size());
    const std::optional<int16_t> value = ToInt16(ReadWholeNumber(rest).value_or(0));
    if (!value || *value <= 0) {
        ShowProgramMessage(messages, kNumberFailure);
        return value.value_or(0);
    }
    return *value;
}

DesignSet::DesignSet(ProjectState& project, MessageService& messages) : project_(project), messages_(messages) {}

int DesignSet::FirstFreeNumber() const
{
    std::vector<bool> taken(kMaxDesignNumber + 1, false);
    const std::string_view marker = kDesignKeyPrefix.substr(kDesignKeyPrefix.size() - 1);
    for (const DesignNode& design : designs_) {
        const size_t at = design.key.find(marker);
        const double number = at == std::string::npos ? 0 : ReadWholeNumber(design.key.substr(at + 1)).value_or(0);
        if (number >= 1 && number <= kMaxDesignNumber)
            taken[static_cast<size_t>(number)] = true;
    }
    for (int n = 1; n <= kMaxDesignNumber; ++n)
        if (!taken[n])
            return n;
    return 0;
}

std::string DesignSet::AddShaftDesign()
{
    const int number = FirstFreeNumber();
    if (number == 0) {
        ShowProgramMessage(messages_, kDesignsFull);
        return {};
    }
    const std::string key = DesignKey(number);
    shafts_.Add(key);
    designs_.push_back({key, DesignCaption(number)});
    project_.iNumDesigns = Count();
    ResizeShaftArray(project_.udtShafts, project_.iNumDesigns);
    return key;
}

bool DesignSet::RemoveShaftDesign(const std::string& key)
{
    if (Count() <= 1) {
        ShowProgramMessage(messages_, kOnlyDesign);
        return false;
    }
    const int index = IndexOf(key);
    if (index == 0)
        return false;
    const std::string prompt =
        "Are you sure you want to remove \"" + designs_[index - 1].text + "\" design?";
    if (messages_.Show(prompt, MessageButtons::YesNo, MessageIcon::Question,
                       std::string(settings::kApplicationName)) != MessageAnswer::Yes)
        return false;
    shafts_.Remove(index);
    designs_.erase(designs_.begin() + (index - 1));
    RemoveDesignRecord(project_.udtShafts, index);
    project_.iNumDesigns = Count();
    if (currentKey_ == key) {
        currentKey_.clear();
        project_.iCurrentShaft = 0;
    } else if (!currentKey_.empty()) {
        project_.iCurrentShaft = IndexOf(currentKey_);
    }
    return true;
}

int16_t DesignSet::IndexOf(std::string_view key) const
{
    for (size_t i = 0; i < designs_.size(); ++i)
        if (designs_[i].key == key)
            return static_cast<int16_t>(i + 1);
    return 0;
}

void DesignSet::SetCurrent(std::string_view key)
{
    const int16_t index = IndexOf(key);
    if (index == 0) {
        ShowProgramMessage(messages_, kShaftIdFailure);
        return;
    }
    project_.iCurrentShaft = index;
    currentKey_ = std::string(key);
}

}  // namespace fundara
