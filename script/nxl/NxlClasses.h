#pragma once

/// Registers the classes of compiled programs' run-time trees (and the
/// framework's); safe to call more than once.
void RegisterNxlClasses();
