#include "run/axial/SkinFactorsInUse.h"

namespace fundara {

std::optional<SkinFactors> SkinFactorsInUse(const ProjectState& project, const clsFHWAMethod* fhwa, int16_t layer)
{
    const AxialCapacityRecord& axial = project.udtAxial;
    if (project.bUseFHWAMethod != 0) {
        const auto* layers = fhwa ? fhwa->LayerCollection().get() : nullptr;
        if (!layers || layer < 1 || layers->Count() < layer) return std::nullopt;
        const clsFHWASkinResistance& item = layers->Item(int32_t{layer});
        return SkinFactors{item.LayerAlphaFactor(), item.LayerBetaFactor(), true};
    }
    const bool computed = axial.udtAxialParams.bProgSkinResistance != 0;
    const BoundedArray<LayerSkinFactor>& factors = computed ? axial.udtComputedSkinFactors : axial.udtUserSkinFactors;
    if (!factors.Contains(layer)) return std::nullopt;
    return SkinFactors{factors[layer].rAlpha, factors[layer].rBeta, computed};
}

}  // namespace fundara
