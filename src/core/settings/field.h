#pragma once

#include "engine/assets/json.h"

/// Inside `Read(Fields& fields)`: reads a member from the key of the same name.
#define PELKO_FIELD(member) fields(#member, member)
