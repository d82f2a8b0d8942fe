#include "protocol/message.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace tavimor {

std::string PacketInterface::name() const {
    const char* mangled = typeid(*this).name();
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view qualified = demangled ? demangled.get() : mangled;
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

WireResult PacketInterface::rcv(ByteView body) { return WithName(Decode(body)); }

WireResult PacketInterface::snd(Bytes& out) const { return WithName(Encode(out)); }

size_t PacketInterface::get_size() const {
    Bytes body;
    return Encode(body) ? body.size() : 0;
}

WireResult PacketInterface::WithName(WireResult result) const {
    if (!result) result.error = name() + ": " + result.error;
    return result;
}

}  // namespace tavimor
