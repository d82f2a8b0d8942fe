#pragma once

#include <vector>

#include "base/bytes.h"

// Data that means nothing but fits together, for tests that want as much code as possible to find something to work
// on. Every id and count is small, so the answers refer to each other and to the tables.
namespace tavimor::test {

void LoadMadeUpTables();

struct MadeUpAnswer {
    int id;
    Bytes body;
};

// A successful answer of each kind that the client knows, with something in every list.
const std::vector<MadeUpAnswer>& MadeUpAnswers();

// The bytes, cut or filled up with zeros to the length that their own counts ask of message `id`.
Bytes WholeBody(int id, ByteView start);

// Hands the body to its handler as the network manager would. False when it is refused.
bool HandleBody(int id, ByteView body);

// Handles all the made-up answers.
void FillModel();

}  // namespace tavimor::test
