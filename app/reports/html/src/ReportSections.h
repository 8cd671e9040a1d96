#pragma once
// The sections between the report title and the design sketch, each written
// in the table form of HtmlTableForm.h, in the order the document holds them.

#include "model/ProjectState.h"
#include "reports/html/HtmlTableForm.h"
#include "reports/html/HtmlUnitLabels.h"

namespace fundara::html {

struct SectionSource {
    const ProjectState& project;
    const ShaftRecord& design;  // the current design, as entered
    const UnitLabels& labels;
};

// The design as entered, with input-unit labels.
void WriteProjectInformation(HtmlLines& out, const SectionSource& source);
void WriteUserDefinedOptions(HtmlLines& out, const SectionSource& source);
void WriteShaftInformation(HtmlLines& out, const SectionSource& source);
void WriteSoilInformation(HtmlLines& out, const SectionSource& source);
void WriteSoilProfile(HtmlLines& out, const SectionSource& source);
void WriteAppliedLoads(HtmlLines& out, const SectionSource& source);
void WriteLoadCombinations(HtmlLines& out, const SectionSource& source);

// The results of the last run, with output-unit labels.
void WriteAxialCapacity(HtmlLines& out, const SectionSource& source);
// What the FHWA method used; nothing for a design whose capacity is not the method's.
void WriteFHWAMethod(HtmlLines& out, const SectionSource& source);
void WriteStiffnessResults(HtmlLines& out, const SectionSource& source);
// Concrete and auger-cast shafts only; nothing for a steel caisson.
void WriteConcreteDesign(HtmlLines& out, const SectionSource& source);
// Under the title: why the design fails, in red; nothing for a design that passes.
void WriteDesignFailureSummary(HtmlLines& out, const SectionSource& source);
// Steel caissons only: the pipe, its steel weight and what is not checked.
void WriteCaissonDesign(HtmlLines& out, const SectionSource& source);

}  // namespace fundara::html
