#pragma once

#include "engine/render/particle_system.h"
#include "ui/widget.h"

namespace tavimor {

// Shows a particle effect. It is loaded stopped, also each time its window comes back to the stage, and emits once a
// script resets it.
class CUIEffect : public CUINode {
public:
    UINodeType GetType() const override { return UINodeType::Effect; }

    // Null while nothing is loaded.
    engine::ParticleSystem* GetEffect() const { return particles_; }
    const std::string& GetEffectName() const { return file_; }
    // The stored name changes nothing. A file that fails to load leaves no effect, and the former name.
    void SetEffectByFile(std::string file, bool loadNow);

    void InitNode(bool loadNow) override;
    void FreeRes() override;
    void ReCreateRes() override { SetEffectByFile(std::exchange(file_, {}), true); }
    void CopyNodeData(CUIBaseData& record) const override;

private:
    bool Load(std::string_view file);

    engine::Ref<engine::ParticleSystem> particles_;
    std::string file_;
};

}  // namespace tavimor
