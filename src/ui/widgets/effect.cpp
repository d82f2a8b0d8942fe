/*
 * Loads a particle file, attaches the system as the widget's drawing node and releases it with the
 * window's resources.
 */
#include "ui/widgets/effect.h"

namespace tavimor {

void CUIEffect::SetEffectByFile(std::string file, bool loadNow) {
    // Without loadNow the name just waits for ReCreateRes, which empties file_ first, as an equal
    // name would skip the load.
    if (!loadNow || (file != file_ && Load(file))) file_ = std::move(file);
}

bool CUIEffect::Load(std::string_view file) {
    FreeRes();
    particles_ = engine::ParticleSystem::createFromFile(file);
    if (!particles_) return false;
    particles_->setAnchorPoint({});
    particles_->setPosition({});
    particles_->stopSystem();
    SetUINode(particles_);
    return true;
}

void CUIEffect::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_Effect>()) SetEffectByFile(record->effectFile, loadNow);
    CUINode::InitNode(loadNow);
}

void CUIEffect::FreeRes() {
    // The member is emptied first, so a second call finds nothing to remove.
    if (const auto particles = std::move(particles_)) particles->removeFromParent();
}

void CUIEffect::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_Effect*>(&record)) own->effectFile = file_;
}

}  // namespace tavimor
