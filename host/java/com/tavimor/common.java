package com.tavimor;

/** The library binds its one other native method to a class of this name. */
final class common {
    private common() {}

    /** A status above 0 has the game server asked about the order; any other fails it. */
    static native void checkOrder(String orderId, int status);
}
