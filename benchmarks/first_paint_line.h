#pragma once

namespace bench {

// What a start-up writes to standard output once its first picture is on screen.
inline constexpr char kFirstPaintLine[] = "painted\n";

}  // namespace bench
