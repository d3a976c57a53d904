#pragma once

/// Makes the application object QtSql loads its drivers through, once per
/// process, for tests and benchmarks that run without one.
void ZajistiAplikaciSql();
