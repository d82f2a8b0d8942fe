package com.tavimor;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayDeque;
import java.util.Deque;
import java.util.stream.Stream;

/** What the launcher's Host.java and Host.javaCalls are made of. */
final class Scenario {
    /** Nobody takes the calls of a game that is only played. */
    private static final int MAX_CALLS = 10_000;

    private static final Class<?>[] NATIVE_CLASSES = {GameRenderer.class, PlatformHandler.class, common.class};
    private static final Deque<Object[]> calls = new ArrayDeque<>();

    private Scenario() {}

    /** Notes that the library has called a method. */
    static void record(String method, Object... arguments) {
        if (calls.size() == MAX_CALLS) {
            calls.remove();
        }
        calls.add(Stream.concat(Stream.of(method), Stream.of(arguments)).toArray());
    }

    /** The calls since the last time, each as its name followed by its arguments. */
    static Object takeCalls() {
        Object[] taken = calls.toArray();
        calls.clear();
        return taken;
    }

    /** Calls the native method that the first value names with the others: Double, String, Boolean or null. */
    static Object callNative(Object[] values) throws ReflectiveOperationException {
        Method method = Stream.of(NATIVE_CLASSES)
                .flatMap(owner -> Stream.of(owner.getDeclaredMethods()))
                .filter(candidate -> Modifier.isNative(candidate.getModifiers()))
                .filter(candidate -> candidate.getName().equals(values[0]))
                .findAny()
                .orElseThrow(() -> new NoSuchMethodException(String.valueOf(values[0])));
        Class<?>[] types = method.getParameterTypes();
        Object[] arguments = new Object[types.length];
        for (int i = 0; i < types.length && i + 1 < values.length; i++) {
            arguments[i] = convert(values[i + 1], types[i]);
        }
        return method.invoke(null, arguments);
    }

    /** A long may be given as text, since a Lua number cannot hold every one. */
    private static Object convert(Object value, Class<?> type) {
        if (value instanceof String text && type == long.class) {
            return Long.parseLong(text);
        }
        if (value instanceof Double number) {
            if (type == int.class) {
                return number.intValue();
            }
            if (type == long.class) {
                return number.longValue();
            }
            if (type == float.class) {
                return number.floatValue();
            }
        }
        return value;
    }
}
