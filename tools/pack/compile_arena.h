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
    struct Closer {
        CompileArena* arena;
        void operator()(lua_State* lua) const;
    };
    using State = std::unique_ptr<lua_State, Closer>;

    CompileArena() = default;
    CompileArena(const CompileArena&) = delete;
    ~CompileArena();

    // Null where not even the state fits in memory.
    State NewState();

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
