#pragma once

#include <cstddef>
#include <memory>
#include <vector>

struct lua_State;

namespace tavimor::pack {

// The memory of Lua states that only compile: a compile makes thousands of small objects and frees them only as its
// state is closed, so each is taken from the end of a block, and the blocks are given back whole at the close. A
// state is closed before the next one is made, on the arena's own thread.
class CompileArena {
public:
    // The largest source that is compiled on the arena. As nothing is freed before the close, a compile there holds
    // about twice what Lua's own allocator does, which is nothing for the scripts of a game but much for a table of
    // data megabytes long, which is compiled as Lua would compile it.
    static constexpr size_t kLargestSource = 256 << 10;

    struct Closer {
        CompileArena* arena;  // none for a state on Lua's own allocator
        void operator()(lua_State* lua) const;
    };
    using State = std::unique_ptr<lua_State, Closer>;

    CompileArena() = default;
    CompileArena(const CompileArena&) = delete;
    ~CompileArena();

    // A state for a source of that size; null where not even the state fits in memory.
    State NewState(size_t sourceSize);

private:
    static void* Allocate(void* arena, void* block, size_t size, size_t newSize);
    void* Take(size_t size);
    std::byte* NewBlock(size_t size);
    void Empty();

    std::byte* kept_ = nullptr;  // a block of the usual size, kept from one state to the next
    bool keptInUse_ = false;
    std::vector<std::byte*> others_;  // freed at the close
    std::byte* next_ = nullptr;
    size_t left_ = 0;
};

}  // namespace tavimor::pack
