// The page's hold on the core's session: runs a command, tells a refusal, and has every view draw the state the
// command left. Views never change the build themselves.
import { byId } from './dom.js';

export class Session {
  constructor(core, bundleBytes, showNotice) {
    this.core = core;
    this.bundleBytes = bundleBytes;  // a Web Worker opens its own core from the same bytes
    this.records = core.records();
    this.showNotice = showNotice;
    this.views = [];
    this.afterDraw = [];
    this.state = null;
  }

  addView(view) {
    this.views.push(view);
  }

  // The command's result decides the notice: a refusal is the model's own text, a success clears the last one.
  run(command) {
    const result = command(this.core);
    this.showNotice(result && result.ok === false ? result.refusal : '', 'refusal');
    this.redraw();
    return result;
  }

  redraw() {
    this.state = this.core.state();
    for (const view of this.views) view.render(this.state);
    for (const listener of this.afterDraw) listener(this.state);
    byId('undo').disabled = !this.state.canUndo;
    byId('redo').disabled = !this.state.canRedo;
  }

  tavernOfHero(sn) {
    return this.records.taverns.find((tavern) => tavern.heroes.some((hero) => hero.sn === sn))?.tavern ?? null;
  }

  heroRecord(sn) {
    for (const tavern of this.records.taverns) {
      const hero = tavern.heroes.find((candidate) => candidate.sn === sn);
      if (hero) return hero;
    }
    return null;
  }

  itemRecord(sn) {
    for (const shop of this.records.shops) {
      const item = shop.items.find((candidate) => candidate.sn === sn);
      if (item) return item;
    }
    return null;
  }
}
