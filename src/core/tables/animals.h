#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Animals: the animals that cards name. Only the scripts know what the texts mean.
inline constexpr TableColumns kAnimals{"by id, on each call",
                                       {
                                           {0, "id", kInt, "the animal's id, the first result", "GetAnnimalInfoById"},
                                           {1, "text1", kString, "a text for the scripts", "GetAnnimalInfoById"},
                                           {2, "text2", kString, "a text for the scripts", "GetAnnimalInfoById"},
                                           {3, "text3", kString, "a text for the scripts", "GetAnnimalInfoById"},
                                           {4, "text4", kString, "a text for the scripts", "GetAnnimalInfoById"},
                                           {5, "text5", kString, "a text for the scripts", "GetAnnimalInfoById"},
                                       }};

}  // namespace tavimor
