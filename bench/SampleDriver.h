#pragma once

class HeadlessDriver;

// The real program started offscreen over the shipped sample data, built
// once into a temporary Data tree; shared by every benchmark of the process.
HeadlessDriver& SampleDriver();
