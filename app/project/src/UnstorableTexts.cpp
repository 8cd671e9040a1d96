#include "project/UnstorableTexts.h"

#include "MessageLines.h"
#include "ProjectFileItems.h"
#include "RecordWalk.h"
#include "TextCaptions.h"
#include "project/Windows1252.h"
#include "settings/SettingsKeys.h"

#include <algorithm>

namespace fundara {

namespace {

constexpr std::string_view kDesignTexts = "udtShafts.udtShaft.";

// Walks the file's items and notes each text the code page cannot hold.
class TextFinder : public RecordWalk<TextFinder> {
public:
    std::vector<UnstorableText> found;

    void Value(const std::string& text)
    {
        bool replaced = false;
        Windows1252FromUtf8(text, replaced);
        if (replaced) found.push_back(Place());
    }
    template <class T>
    void Value(const T&) {}
    template <class T>
    void ArrayHeader(const T&) {}

private:
    UnstorableText Place() const
    {
        const std::string names = Path().Names();
        const std::vector<int32_t> indices = Path().Indices();
        const TextCaption* entry = FindTextCaption(names);
        // A text the table lacks is still named, if only by its field.
        if (entry == nullptr) return {PathText(), 0, {}, 0};
        UnstorableText place{std::string(entry->caption), 0, std::string(entry->rowWord), 0};
        if (names.starts_with(kDesignTexts) && !indices.empty()) place.design = indices.front();
        if (!place.rowWord.empty() && !indices.empty()) place.row = indices.back();
        return place;
    }
};

std::string DesignCaption(std::span<const std::string> designCaptions, int32_t design)
{
    if (design >= 1 && static_cast<std::size_t>(design) <= designCaptions.size())
        return designCaptions[static_cast<std::size_t>(design) - 1];
    return "Design " + std::to_string(design);
}

}  // namespace

std::vector<UnstorableText> FindUnstorableTexts(const ProjectState& project)
{
    TextFinder finder;
    VisitFileItems(finder, project, kProgramFileVersion);
    return std::move(finder.found);
}

std::vector<std::string> UnstorableTextLines(const std::vector<UnstorableText>& texts,
                                             std::span<const std::string> designCaptions)
{
    std::vector<std::string> lines;
    for (const UnstorableText& text : texts) {
        std::string line;
        if (designCaptions.size() > 1 && text.design > 0) line = DesignCaption(designCaptions, text.design) + ": ";
        line += text.caption;
        if (!text.rowWord.empty()) line += ", " + text.rowWord + " " + std::to_string(text.row);
        // The design copies of the combinations repeat the combinations' places.
        if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
    }
    return lines;
}

bool AgreeToUnstorableTexts(const ProjectState& project, std::span<const std::string> designCaptions,
                            std::string_view choice, MessageService& messages)
{
    const std::vector<std::string> lines = UnstorableTextLines(FindUnstorableTexts(project), designCaptions);
    if (lines.empty()) return true;
    const std::string text = "These texts hold characters that a project file cannot keep:\n" +
                             MessageLines(lines) + "\n\n" + std::string(choice);
    return messages.Show(text, MessageButtons::OkCancel, MessageIcon::Exclamation,
                         std::string(settings::kApplicationName)) == MessageAnswer::Ok;
}

}  // namespace fundara
