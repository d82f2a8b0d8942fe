/*
 * Signs the player in, for the day or in the 30-day scheme, with one message pair whose layout
 * depends on kind.
 */
#pragma once

// The daily and the 30-day sign-in.

#include "protocol/message.h"

namespace tavimor {

enum class SignInKind : int8_t { Daily, ThirtyDays };

struct PktCS_ReqSign : Request<PktCS_ReqSign, 189> {
    SignInKind kind = SignInKind::Daily;
    int8_t value1 = -1;  // the scripts choose both
    int8_t value2 = -1;

    void fields(auto& wire) {
        wire(NAMED(key, uoid, kind));
        if (kind == SignInKind::Daily) wire(NAMED(value1, value2));
    }
};

struct PktSC_AckSign : Answer<PktSC_AckSign, 190> {
    int8_t result = -1;
    SignInKind kind = SignInKind::Daily;
    int8_t signValue = -1;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result != 0) return;
        wire(NAMED(kind));
        // The 30-day answer ends after kind, so signValue stays -1; the daily one has a byte to
        // pass over first.
        if (kind == SignInKind::Daily) wire(NAMED(Unread<1>(), signValue));
    }
};

}  // namespace tavimor
