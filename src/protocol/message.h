#pragma once

#include <string>

#include "protocol/wire_forms.h"

namespace tavimor {

// The user id and the key of a client that has not logged in.
inline constexpr uint32_t kNoId = 0xFFFFFFFF;

// A message of the game protocol: the body of one frame. What an answer does is not part of it.
class PacketInterface {
public:
    virtual ~PacketInterface() = default;

    virtual int get_id() const = 0;

    // The class name, "PktSC_AckLogin".
    std::string name() const;

    // Decodes a whole body into a fresh message. A short body, a broken bound and bytes left over
    // are all failures, after which the message is good for nothing.
    WireResult rcv(ByteView body);

    // Appends the whole body to `out`, or nothing when a field is over its bound.
    WireResult snd(Bytes& out) const;

    // The length of the body that `snd` appends.
    size_t get_size() const;

protected:
    PacketInterface() = default;
    PacketInterface(const PacketInterface&) = default;
    PacketInterface& operator=(const PacketInterface&) = default;

private:
    virtual WireResult Decode(ByteView body) = 0;
    virtual WireResult Encode(Bytes& out) const = 0;

    WireResult WithName(WireResult result) const;
};

// A request of a logged-in player. Which of the two goes first differs from request to request.
struct SessionRequest : PacketInterface {
    uint32_t uoid = kNoId;
    uint32_t key = kNoId;
};

// Gives `Body` its id and makes its codec from its field list.
template <class Body, int Id, class Base>
class Message : public Base {
public:
    static constexpr int kId = Id;

    int get_id() const final { return Id; }

private:
    WireResult Decode(ByteView body) final { return ReadRecord(body, static_cast<Body&>(*this)); }
    WireResult Encode(Bytes& out) const final { return WriteRecord(out, static_cast<const Body&>(*this)); }
};

template <class Body, int Id>
struct Request : Message<Body, Id, SessionRequest> {
    static constexpr bool kIsAnswer = false;
};

// A request that is sent before there is a session.
template <class Body, int Id>
struct GuestRequest : Message<Body, Id, PacketInterface> {
    static constexpr bool kIsAnswer = false;
};

template <class Body, int Id>
struct Answer : Message<Body, Id, PacketInterface> {
    static constexpr bool kIsAnswer = true;
};

// The two requests that carry nothing but the session.
template <int Id>
struct KeyUoidRequest : Request<KeyUoidRequest<Id>, Id> {
    void fields(auto& wire) { wire(NAMED(this->key, this->uoid)); }
};

template <int Id>
struct UoidKeyRequest : Request<UoidKeyRequest<Id>, Id> {
    void fields(auto& wire) { wire(NAMED(this->uoid, this->key)); }
};

// An answer that carries nothing but its result. Unless a message says otherwise, 0 is success.
template <int Id, class Result = int8_t, Result kDefault = static_cast<Result>(-1)>
struct ResultAnswer : Answer<ResultAnswer<Id, Result, kDefault>, Id> {
    Result result = kDefault;

    void fields(auto& wire) { wire(NAMED(result)); }
};

}  // namespace tavimor
