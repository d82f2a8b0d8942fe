#include "net/registry.h"

#include "base/check.h"
#include "base/log.h"
#include "base/numbers.h"

namespace tavimor {

PktFactoryManager* PktFactoryManager::Instance() {
    static auto* const instance = new PktFactoryManager;
    return instance;
}

void PktFactoryManager::RegPktFactory(int id, PacketFactory factory) {
    PacketFactory* entry = ElementAt(factories_, id);
    const bool isFree = entry && !entry->build_packet;
    if (!isFree) LogError("ERR: Register packet factory failed! ID[{}]", id);
    TAVIMOR_CHECK(isFree);
    *entry = std::move(factory);
}

bool PktFactoryManager::Chk(int id) const {
    const PacketFactory* entry = ElementAt(factories_, id);
    return entry && entry->build_packet;
}

std::unique_ptr<PacketInterface> PktFactoryManager::BuildPacket(int id) const {
    return Chk(id) ? factories_[id].build_packet() : nullptr;
}

HandlerResult PktFactoryManager::Handle(const PacketInterface& answer) const {
    if (const auto& handler = factories_[answer.get_id()].handler) return handler(answer);
    LogWarning("NETWORK WARNING: {} message no process!", answer.name());
    return HandlerResult::CloseConnection;
}

}  // namespace tavimor
