#include "SectionDefaults.h"

#include "core/Numbers.h"
#include "model/ShaftBody.h"
#include "model/ShaftType.h"
#include "run/ConcreteSection.h"

namespace fundara::lateral {

void ApplySectionDefaults(ProjectState& project)
{
    const ShaftRecord& designSI = project.udtShaftsSI.udtShaft[project.iCurrentShaft];
    const DesignParameterRecord& params = designSI.udtDesignParams;
    const FlexInputRecord& entered = project.udtFlexInput;
    FlexInputRecord& flexInputSI = project.udtFlexInputSI;
    const bool caisson = IsSteelCaisson(project);

    // The modulus box of the design parameters is the concrete's (its check
    // "Use Concrete Modulus", its list and its default are the concrete's), and
    // a stored value cannot tell its default from a typed one: the steel of a
    // caisson is described by the steel modulus.
    if (caisson) {
        flexInputSI.rConcElasModulus = params.rRebarModElas;
    } else if (entered.rConcElasModulus == 0) {
        flexInputSI.rConcElasModulus =
            SingleOrOverflow(DefaultConcreteModulus(params.rConcStrength, params.rConcUnitWt));
    }
    if (entered.rDefaultMomOfInertia == 0) {
        double inertia = GrossMomentOfInertia(designSI.rShaftDia);
        if (caisson) {
            const ShaftBody pipe = ShaftBodyOf(designSI, UnitSystem::SI, kSteelCaisson, project.rCaissonThickness);
            inertia = TubeMomentOfInertia(pipe.shaftDiameter, pipe.wall);
        }
        flexInputSI.rDefaultMomOfInertia = SingleOrOverflow(inertia);
    }
}

}  // namespace fundara::lateral
