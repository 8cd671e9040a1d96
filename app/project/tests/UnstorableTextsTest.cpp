#include "FilledProject.h"
#include "ProjectFileItems.h"
#include "RecordFields.h"

#include "model/ScriptedMessageService.h"
#include "project/UnstorableTexts.h"

#include <gtest/gtest.h>

#include <functional>

namespace fundara {
namespace {

// Puts a character that Windows-1252 lacks at the end of every text the file
// stores, counting them.
class DegreeSignEverywhere {
public:
    int texts = 0;

    template <class T>
    void operator()(const char*, T& field) { Mark(field); }

    void Mark(std::string& text)
    {
        text += "℃";
        ++texts;
    }
    template <class T>
    void Mark(BoundedArray<T>& list)
    {
        for (T& element : list) Mark(element);
    }
    template <class R>
        requires HasFields<DegreeSignEverywhere, R>
    void Mark(R& record)
    {
        VisitFields(*this, record);
    }
    template <class T>
    void Mark(T&) {}
};

// Every text the file stores is checked, and each is named in the words of a
// window: none falls back to its field in the records.
TEST(UnstorableTexts, EveryStoredTextIsFoundAndHasACaption)
{
    ProjectState project = test::FilledProject();
    EXPECT_TRUE(FindUnstorableTexts(project).empty());  // the filled texts are all in the code page

    DegreeSignEverywhere marker;
    VisitFileItems(marker, project, kProgramFileVersion);
    const std::vector<UnstorableText> found = FindUnstorableTexts(project);
    ASSERT_GT(marker.texts, 100);
    EXPECT_EQ(static_cast<int>(found.size()), marker.texts);
    for (const UnstorableText& text : found) {
        EXPECT_FALSE(text.caption.empty());
        EXPECT_EQ(text.caption.find("udt"), std::string::npos) << text.caption;
    }
}

TEST(UnstorableTexts, OnlyCharactersOutsideTheCodePageCount)
{
    const struct {
        const char* name;
        bool unstorable;
    } cases[] = {
        {"Brücke – 5 € ‰ “Œ”", false},  // all in the upper half of Windows-1252
        {"", false},
        {"Pier 7 ℃", true},
        {"中文", true},
        {"bad \xC3 byte", true},  // a torn UTF-8 sequence cannot be stored either
    };
    for (const auto& c : cases) {
        ProjectState project = test::StartedProject();
        project.udtShafts.udtShaft[1].udtProjectInfo.sProjName = c.name;
        EXPECT_EQ(FindUnstorableTexts(project).size(), c.unstorable ? 1u : 0u) << c.name;
    }
}

// The lines of the message name the box, and the row or layer of a list.
TEST(UnstorableTexts, LinesNameTheBoxAndTheRowOfAList)
{
    const struct {
        std::function<void(ProjectState&)> edit;
        std::vector<std::string> lines;
    } cases[] = {
        {[](ProjectState& p) { p.udtShafts.udtShaft[1].udtProjectInfo.sProjName = "中文"; }, {"Project Name"}},
        {[](ProjectState& p) {
             p.udtShafts.udtShaft[1].udtLoads.Redim(2);
             p.udtShafts.udtShaft[1].udtLoads[2].sCase = "Wind ℃";
         },
         {"Load Cases: Load Case, row 2"}},
        {[](ProjectState& p) {
             p.udtShafts.udtShaft[1].udtSoil.udtSoilProfile.Redim(3);
             p.udtShafts.udtShaft[1].udtSoil.udtSoilProfile[3].sName = "黏土";
         },
         {"Soil Profile: Soil Type, layer 3"}},
        {[](ProjectState& p) {
             p.udtCostOptions.udtCostRows.Redim(2);
             p.udtCostOptions.udtCostRows[2].sDesignation = "桩 2";
         },
         {"Unit Cost: Shaft Designation, row 2"}},
        // A combination and its design copy are one place for the user.
        {[](ProjectState& p) {
             ShaftRecord& design = p.udtShafts.udtShaft[1];
             design.udtAllLoadCombs.Redim(1);
             design.udtDesAllLoadCombs.Redim(1);
             design.udtAllLoadCombs[1].sComb = design.udtDesAllLoadCombs[1].sComb = "1.0 ℃";
             design.udtProjectInfo.sCoName = "℃ Ltd";
         },
         {"Company Name", "Unfactored Load Combinations: Combination, row 1"}},
    };
    for (const auto& c : cases) {
        ProjectState project = test::StartedProject();
        c.edit(project);
        EXPECT_EQ(UnstorableTextLines(FindUnstorableTexts(project), {}), c.lines);
    }
}

// With more than one design, each line says which design it is in, by the
// caption the design carries in the program (not its position).
TEST(UnstorableTexts, WithSeveralDesignsEachLineNamesItsDesign)
{
    ProjectState project = test::StartedProject();
    project.udtShafts.udtShaft.RedimPreserve(2);
    project.udtShafts.iNumShafts = 2;
    project.udtShafts.udtShaft[2].udtProjectInfo.sProjName = "中文";
    project.udtShaftTable.udtRows.Redim(1);
    project.udtShaftTable.udtRows[1].sColumn1 = "T1 ℃";
    const std::vector<std::string> captions{"Drilled Shaft 1", "Drilled Shaft 4"};
    EXPECT_EQ(UnstorableTextLines(FindUnstorableTexts(project), captions),
              (std::vector<std::string>{"Drilled Shaft 4: Project Name", "Shaft Table: Shaft Designation, row 1"}));
}

TEST(UnstorableTexts, TheQuestionNamesTheCaptionsAndOkAloneGoesOn)
{
    ProjectState project = test::StartedProject();
    ScriptedMessageService messages;
    EXPECT_TRUE(AgreeToUnstorableTexts(project, {}, "Choose.", messages));
    EXPECT_TRUE(messages.Messages().empty());  // nothing to ask about

    project.udtShafts.udtShaft[1].udtProjectInfo.sProjName = "中文 ℃";
    project.udtShafts.udtShaft[1].udtProjectInfo.sCoName = "Brücke ℃";
    for (const auto& [answer, goesOn] : {std::pair{MessageAnswer::Ok, true}, std::pair{MessageAnswer::Cancel, false}}) {
        messages.Clear();
        messages.QueueAnswer(answer);
        EXPECT_EQ(AgreeToUnstorableTexts(project, {}, "Choose.", messages), goesOn);
        ASSERT_EQ(messages.Messages().size(), 1u);
        const auto& shown = messages.Messages()[0];
        EXPECT_EQ(shown.text, "These texts hold characters that a project file cannot keep:\n\n"
                              "Company Name\nProject Name\n\nChoose.");
        EXPECT_EQ(shown.buttons, MessageButtons::OkCancel);
    }
}

}  // namespace
}  // namespace fundara
