#pragma once

// Tests run one after another in one process, and give each object that lives as long as the process the state that it
// has when it is made, in its place, between them. A class whose constructor is private lets them with
// `friend void test::Renew<>(Class&);`.
namespace tavimor::test {

template <class T>
void Renew(T& object);

}  // namespace tavimor::test
