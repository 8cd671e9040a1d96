#include "run/ties/TieReinforcement.h"

#include "model/DesignFailures.h"
#include "run/ties/TieBarArea.h"
#include "run/ties/TieBars.h"
#include "run/ties/TieZones.h"

#include <algorithm>

namespace fundara {

void DesignTieReinforcement(ProjectState& project, const EurocodeShearFactors* euroFactors, float& rFECageLength,
                            MessageService& messages)
{
    // Below its depth of zero shear the rigid analysis keeps the passive
    // pressure on one face, so its moments there do not describe the shaft
    // and its cage may stop where the finite-element moments are still large.
    ShaftRecord& designSI = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    designSI.rRebarCageLength = std::max(designSI.rRebarCageLength, rFECageLength);
    project.cageRule.finiteElementCage = rFECageLength;

    float tieArea = 0;
    float tieSpacing = 0;
    bool shearBeyondSection = false;
    if (DesignTieBarArea(project, euroFactors, messages, tieArea, tieSpacing, &shearBeyondSection) != 0) return;
    // The required area of a section the shear overwhelms is no design: the
    // results say that the shaft must grow.
    SetShearBeyondSection(project, shearBeyondSection);
    // Shear ties are needed over the whole shaft, so the cage runs it all.
    project.cageRule.shearTies = tieArea > 0;
    project.cageRule.ran = true;
    constexpr int16_t kRigidBasis = 0;
    constexpr int16_t kFiniteElementBasis = 1;
    const float euroMaxSpacing = euroFactors ? euroFactors->rMaxTieSpacing : 0;
    DesignTieBars(project, kRigidBasis, tieArea, tieSpacing, euroMaxSpacing, rFECageLength, project.udtRigidDesign,
                  messages);
    DesignTieBars(project, kFiniteElementBasis, tieArea, tieSpacing, euroMaxSpacing, rFECageLength,
                  project.udtFEDesign, messages);
}

void TakeProgramDesignAndTiesInUse(ProjectState& project)
{
    const DesignParameterRecord& params = project.udtShaftsSI.udtShaft[project.iCurrentShaft].udtDesignParams;
    for (DesignResultRecord* basis : {&project.udtRigidDesign, &project.udtFEDesign}) {
        const int32_t selected = basis->iSelectedOption + 1;
        if (!basis->udtOptions.Contains(selected)) continue;
        const RebarDesignRecord& program = basis->udtOptions[selected];
        RebarDesignRecord& inUse = basis->udtActualDesign;
        if (inUse.udtLongBar.iSize == 0 && program.udtLongBar.iSize != 0) {
            inUse = program;
            continue;
        }
        if (inUse.udtLongBar.iSize == 0) continue;
        // The shear requirement is this run's, whoever set the ties: the tie
        // page and the tie check of an edited design judge the ties by it.
        inUse.rReqTieArea = program.rReqTieArea;
        inUse.rReqTieSpacing = program.rReqTieSpacing;
        if (inUse.bTiesUserSet == 0) ties::LayOutProgramTies(program, params, inUse);
    }
}

}  // namespace fundara
