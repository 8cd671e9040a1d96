#include "model/RigidShearFailureText.h"

namespace fundara {

std::string RigidShearFailureText(const ProjectState& project)
{
    const std::vector<int16_t>& failed = project.iRigidShearFailures;
    if (failed.empty()) return {};
    std::string numbers;
    for (std::size_t k = 0; k < failed.size(); ++k) {
        if (k > 0) numbers += k + 1 == failed.size() ? " and " : ", ";
        numbers += std::to_string(failed[k]);
    }
    const bool one = failed.size() == 1;
    return std::string("Rigid analysis failed for design factored load combination") + (one ? " " : "s ") + numbers +
           ": the resultant shear is greater than the total soil resistance, so the rigid basis has no design "
           "moment for " + (one ? "it" : "them") + " and no column passes on that basis.";
}

}  // namespace fundara
