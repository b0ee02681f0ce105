// A visitor without a code sees a hero and its figures at once, as the desktop's start-up shows one: the model draws
// the tavern, portrait and shop from a seed. Tests fix the seed (globalThis.vexloFirstSelectionSeed) to know the hero.
function seed() {
  return globalThis.vexloFirstSelectionSeed ?? crypto.getRandomValues(new Uint32Array(1))[0];
}

export function openFirstSelection(session) {
  const result = session.core.openFirstSelection(seed());
  if (!result.ok) session.showNotice(result.refusal, 'refusal');
}
