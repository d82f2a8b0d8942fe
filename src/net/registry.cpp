/*
 * Keeps a table with one slot for each message id, filled by registration and read for each frame
 * that arrives. The receiving side asks whether an id is known, has an empty message built for the
 * decoder to fill, and then passes it back to be handled. A slot counts as taken once it has a
 * build function.
 */
#include "net/registry.h"

#include "base/check.h"
#include "base/console.h"
#include "base/log.h"
#include "base/numbers.h"

namespace tavimor {

PktFactoryManager* PktFactoryManager::Instance() {
    // Made at the first call and not destroyed, so registrations need no set order during
    // start-up.
    static auto* const instance = new PktFactoryManager;
    return instance;
}

// A registration that fails is our own bug, and the game does not start.
void PktFactoryManager::RegPktFactory(int id, PacketFactory factory, std::source_location where) {
    const auto line = where.line();
    if (!factory.build_packet) LogError("ERR: Register packet factory failed! pPacket == NULL line[{}]", line);
    TAVIMOR_CHECK(factory.build_packet);
    PacketFactory* entry = ElementAt(factories_, id);
    if (!entry)
        LogError("ERR: Register packet factory failed! BaseID[0] MaxNum[{}] ID[{}] line[{}]", kIdCount, id, line);
    TAVIMOR_CHECK(entry);
    if (entry->build_packet) LogError("ERR: Register packet factory failed! ID[{}]", id);
    TAVIMOR_CHECK(!entry->build_packet);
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
    // The id is used as an index without a check, which relies on the message having come from
    // BuildPacket.
    if (const auto& handler = factories_[answer.get_id()].handler) return handler(answer);
    PrintErrorLine("NETWORK WARNING: {} message no process!", answer.name());
    return HandlerResult::CloseConnection;
}

}  // namespace tavimor
