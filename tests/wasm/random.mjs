// A small seeded generator (mulberry32), so that the random builds are the
// same in every run and a failure names a build that can be run again.
export function randomSource(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  return {
    // An integer from low to high, both included.
    between: (low, high) => low + Math.floor(next() * (high - low + 1)),
    pick(list) { return list[Math.floor(next() * list.length)]; },
  };
}
